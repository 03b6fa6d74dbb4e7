#pragma once

namespace Relay {

/// Base of a plain class that has one instance, made on first use by whichever thread comes first. Threads may outlive
/// a run, so the instance lasts for the process. A class with a private constructor befriends this base.
template <class T>
class Singleton {
public:
    static T& inst() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
};

}  // namespace Relay
