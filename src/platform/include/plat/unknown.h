#pragma once
// Object identity and reference counting: every interface derives from IUnknown,
// carries its identifier as IID, and is held through Ptr<T>, which releases on scope
// exit and raises the platform error (never crashes) when an empty pointer is used.
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "plat/error.h"
#include "plat/guid.h"

namespace plat {

struct IUnknown {
    static constexpr Guid IID = Guid::parse("00000000-0000-0000-C000-000000000046");
    // Answers an added reference to the interface `iid` of this object, or nullptr.
    virtual void* QueryInterface(const Guid& iid) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

// Interfaces are structs deriving from IUnknown (or from another interface, named
// as `using Base = ...;`) with a `static constexpr Guid IID`.

[[noreturn]] void raiseObjectNotSet(const char* what);
[[noreturn]] void raiseNoInterface(const Guid& iid);

template <class T>
class Ptr {
public:
    Ptr() noexcept = default;
    Ptr(std::nullptr_t) noexcept {}
    // Takes an added reference: p's own reference is kept by the caller.
    explicit Ptr(T* p) noexcept : p_(p) {
        if (p_) p_->AddRef();
    }
    Ptr(const Ptr& o) noexcept : p_(o.p_) {
        if (p_) p_->AddRef();
    }
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ptr(const Ptr<U>& o) noexcept : p_(o.get()) {
        if (p_) p_->AddRef();
    }
    ~Ptr() { reset(); }

    Ptr& operator=(const Ptr& o) noexcept {
        Ptr tmp(o);
        swap(tmp);
        return *this;
    }
    Ptr& operator=(Ptr&& o) noexcept {
        Ptr tmp(std::move(o));
        swap(tmp);
        return *this;
    }
    Ptr& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }

    // Wraps a pointer whose reference the caller hands over (no AddRef).
    static Ptr adopt(T* p) noexcept {
        Ptr r;
        r.p_ = p;
        return r;
    }
    // Gives up the reference to the caller.
    T* detach() noexcept { return std::exchange(p_, nullptr); }

    void reset() noexcept {
        if (T* p = std::exchange(p_, nullptr)) p->Release();
    }
    void swap(Ptr& o) noexcept { std::swap(p_, o.p_); }

    T* get() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    // Using an empty pointer raises "object not set" instead of dereferencing it.
    T* operator->() const {
        if (!p_) raiseObjectNotSet(typeid(T).name());
        return p_;
    }
    T& operator*() const { return *operator->(); }

    // QueryInterface: raises "object not set" on an empty pointer and
    // E_NOINTERFACE when the object lacks the interface.
    template <class U>
    Ptr<U> query() const {
        if (!p_) raiseObjectNotSet(typeid(U).name());
        void* q = p_->QueryInterface(U::IID);
        if (!q) raiseNoInterface(U::IID);
        return Ptr<U>::adopt(static_cast<U*>(q));
    }
    // QueryInterface that answers an empty pointer where query() would raise.
    template <class U>
    Ptr<U> tryQuery() const noexcept {
        if (!p_) return {};
        return Ptr<U>::adopt(static_cast<U*>(p_->QueryInterface(U::IID)));
    }

    friend bool operator==(const Ptr& a, const Ptr& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const Ptr& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

// Two pointers name the same object when their IUnknown identities are equal.
bool sameObject(IUnknown* a, IUnknown* b);

// Implementation base: one reference count and QueryInterface over the listed
// interfaces. The first interface also answers for IUnknown.
template <class First, class... Rest>
class Object : public First, public Rest... {
public:
    void* QueryInterface(const Guid& iid) override {
        void* p = nullptr;
        if (iid == IUnknown::IID)
            p = static_cast<First*>(this);
        else
            p = find<First, Rest...>(iid);
        if (!p) p = queryExtra(iid);
        if (p) AddRef();
        return p;
    }
    std::uint32_t AddRef() override { return ++refs_; }
    std::uint32_t Release() override {
        std::uint32_t n = --refs_;
        if (n == 0) delete this;
        return n;
    }
    std::uint32_t refCount() const noexcept { return refs_; }

protected:
    Object() = default;
    virtual ~Object() = default;
    // Lets a class answer further interfaces (the answer carries no added reference).
    virtual void* queryExtra(const Guid&) { return nullptr; }

private:
    template <class I, class... Is>
    void* find(const Guid& iid) {
        if (iid == I::IID) return static_cast<I*>(this);
        if constexpr (requires { typename I::Base; }) {
            if (void* p = findBase<typename I::Base, I>(iid)) return p;
        }
        if constexpr (sizeof...(Is) > 0) return find<Is...>(iid);
        return nullptr;
    }
    template <class B, class Via>
    void* findBase(const Guid& iid) {
        if constexpr (std::is_same_v<B, IUnknown>) {
            return nullptr;
        } else {
            if (iid == B::IID) return static_cast<B*>(static_cast<Via*>(this));
            if constexpr (requires { typename B::Base; }) return findBase<typename B::Base, Via>(iid);
            return nullptr;
        }
    }
    std::atomic<std::uint32_t> refs_{0};
};

// Creates an object of class C (derived from Object<...>) and answers interface I.
template <class C, class I = void, class... Args>
auto makeObject(Args&&... args) {
    C* raw = new C(std::forward<Args>(args)...);
    if constexpr (std::is_void_v<I>) {
        return Ptr<C>(raw);  // one reference, held by the pointer
    } else {
        return Ptr<I>(static_cast<I*>(raw));
    }
}

}  // namespace plat
