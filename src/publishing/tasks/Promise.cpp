/*
 * Passes a result along a chain of steps linked by m_next. Settle stores the status and values,
 * Notify runs the matching callback and begins the next step, and Begin either adopts the result
 * or starts that step's handler. All and Any have no event to wait for: they look at their inputs
 * once a frame through GameTimer until enough are resolved.
 */
#include "publishing/tasks/Promise.h"

#include "publishing/tasks/GameTimer.h"

namespace Relay {
namespace {

/// An input that was once seen resolved stays counted, even if its chain grows afterwards.
void ResolveWhenAll(const PromisePtr& result, std::vector<PromisePtr> awaited) {
    std::erase_if(awaited, std::mem_fn(&Promise::IsResolvedRecursive));
    if (awaited.empty()) return result->Resolve();
    // A new one-frame timer for each look. The copies in the lambda keep the result and the
    // remaining inputs alive until then.
    GameTimer::inst().AddFrameTimer([=] { ResolveWhenAll(result, awaited); });
}

void ResolveWhenEnough(const PromisePtr& result, std::ptrdiff_t count, const std::vector<PromisePtr>& inputs) {
    // Counted afresh each time, unlike in ResolveWhenAll, so an input drops out again if its chain
    // gains an unresolved step.
    if (std::ranges::count_if(inputs, &Promise::IsResolvedRecursive) >= count) return result->Resolve();
    GameTimer::inst().AddFrameTimer([=] { ResolveWhenEnough(result, count, inputs); });
}

}  // namespace

PromisePtr Promise::Create(Handler handler) {
    const auto promise = std::make_shared<Promise>();
    promise->m_handler = std::move(handler);
    promise->Begin(Status::None, {});
    return promise;
}

PromisePtr Promise::All(std::vector<PromisePtr> promises) {
    const PromisePtr result = Create();
    ResolveWhenAll(result, std::move(promises));
    return result;
}

PromisePtr Promise::Any(int count, std::vector<PromisePtr> promises) {
    if (promises.empty()) return nullptr;
    const PromisePtr result = Create();
    // A count of 0 becomes 1, and 5 of three inputs becomes 3. The list must not be empty here, as
    // clamp needs its upper bound to be no less than 1.
    ResolveWhenEnough(result, std::clamp<std::ptrdiff_t>(count, 1, std::ssize(promises)), promises);
    return result;
}

PromisePtr Promise::Then(ResolveCallback onResolved, ResolveCallback onRejected) {
    const PromisePtr next = Create();
    next->m_onResolved = std::move(onResolved);
    next->m_onRejected = std::move(onRejected);
    return Append(next);
}

PromisePtr Promise::Then(Handler handler) {
    // Created without the handler, which Create would call at once instead of after this step.
    const PromisePtr next = Create();
    next->m_handler = std::move(handler);
    return Append(next);
}

bool Promise::IsResolvedRecursive() const {
    return m_status == Status::Resolved && (!m_next || m_next->IsResolvedRecursive());
}

PromisePtr Promise::Append(PromisePtr next) {
    m_next = next;
    // If this step has already settled, the new one receives the result now, before Then returns;
    // otherwise this does nothing.
    Notify();
    return next;
}

void Promise::Begin(Status before, const Values& values) {
    if (m_status != Status::None || !m_handler) return Settle(before, values);
    m_values = values;
    // Set before the handler is called, because it may resolve at once and a later assignment
    // would overwrite that result.
    m_status = Status::Pending;
    // Both callbacks hold the step, so it lives for as long as the handler's work keeps either of
    // them.
    const PromisePtr self = shared_from_this();
    m_handler([self](const Values& result) { self->Resolve(result); },
              [self](const Values& result) { self->Reject(result); });
}

void Promise::Settle(Status status, const Values& values) {
    m_status = status;
    m_values = values;
    Notify();
}

void Promise::Notify() {
    if (m_status != Status::Resolved && m_status != Status::Rejected) return;
    // Emptied before the call, so a later Notify, such as from Then, can't run it again.
    const ResolveCallback callback = std::exchange(m_status == Status::Resolved ? m_onResolved : m_onRejected, nullptr);
    if (callback) callback(m_values);
    // A rejection goes on down even where no callback took it, until a step with a handler starts
    // its own stage.
    if (const PromisePtr next = m_next) next->Begin(m_status, m_values);
}

}  // namespace Relay
