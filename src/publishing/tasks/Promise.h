#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace Relay {

class Promise;
using PromisePtr = std::shared_ptr<Promise>;

/// A step of a callback chain. The first result is passed down the whole chain, and each step's matching callback runs
/// at most once; a step with a handler begins a new stage, whatever the result before it.
class Promise : public std::enable_shared_from_this<Promise> {
public:
    enum class Status { None, Pending, Resolved, Rejected };
    using Values = std::vector<std::any>;
    using ResolveCallback = std::function<void(const Values&)>;
    using Handler = std::function<void(ResolveCallback resolve, ResolveCallback reject)>;

    /// A handler is called at once.
    static PromisePtr Create(Handler handler = {});
    /// Resolved, without values, once all of these are, or at least `count`; checked now and then every frame.
    static PromisePtr All(std::vector<PromisePtr> promises);
    /// None for an empty list.
    static PromisePtr Any(std::vector<PromisePtr> promises) { return Any(1, std::move(promises)); }
    static PromisePtr Any(int count, std::vector<PromisePtr> promises);

    void Resolve(const Values& values = {}) { Settle(Status::Resolved, values); }
    void Reject(const Values& values = {}) { Settle(Status::Rejected, values); }
    /// Makes the next step, in place of any earlier one, and answers it.
    PromisePtr Then(ResolveCallback onResolved, ResolveCallback onRejected = {});
    PromisePtr Then(Handler handler);

    Status GetStatus() const { return m_status; }
    const Values& GetValues() const { return m_values; }
    /// This step and all that follow it.
    bool IsResolvedRecursive() const;

private:
    void Begin(Status before, const Values& values);
    void Settle(Status status, const Values& values);
    void Notify();
    PromisePtr Append(PromisePtr next);

    Status m_status = Status::None;
    PromisePtr m_next;
    ResolveCallback m_onResolved;
    ResolveCallback m_onRejected;
    Handler m_handler;
    Values m_values;
};

}  // namespace Relay
