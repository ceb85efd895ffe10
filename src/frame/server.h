#pragma once
// Server-wide bookkeeping: live instances and factory locks, which decide whether
// the module may be unloaded.
#include <atomic>
#include <string>

namespace frame {

class ServerLock {
public:
    static void addInstance() noexcept;
    static void removeInstance() noexcept;
    static void lock() noexcept;
    static void unlock() noexcept;
    static bool idle() noexcept;  // no live instance and no lock
};

// Keeps the server alive for as long as an object that holds it lives.
struct InstanceGuard {
    InstanceGuard() noexcept { ServerLock::addInstance(); }
    ~InstanceGuard() { ServerLock::removeInstance(); }
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;
};

// Full path of this module file, and the directory that holds it.
std::string modulePath();
std::string moduleDirectory();

}  // namespace frame
