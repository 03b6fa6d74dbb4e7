#pragma once

namespace engine {

/// Destroys every `RunLocal` value, latest made first. The runtime calls it when a run ends.
void ResetRunLocals();
void RememberRunLocal(void* variable, void (*reset)(void*));

/// Shared state that lasts for one run: made on first use, and gone before the next run boots.
/// Use it wherever a plain static variable would be: `inline static RunLocal<std::vector<Ref<Door>>> AllDoors;`.
/// The value is value-initialised; other defaults belong in a struct's member initialisers.
template <class T>
class RunLocal {
public:
    constexpr RunLocal() = default;
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;

    T& operator*() { return m_value ? *m_value : Create(); }
    T* operator->() { return &**this; }
    bool Exists() const { return m_value != nullptr; }

private:
    [[gnu::noinline]] T& Create() {
        m_value = new T();
        RememberRunLocal(this, [](void* variable) {
            T*& value = static_cast<RunLocal*>(variable)->m_value;
            delete value;
            value = nullptr;
        });
        return *m_value;
    }

    T* m_value = nullptr;
};

}  // namespace engine
