#pragma once

// One binding of the service locator, and the four ways in which it can come by its instance.

#include "engine/core/Object.h"

#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace sdk {

class IServiceLocator;

/// A class that fetches its collaborators right after the locator has created it.
class IResolvable {
public:
    virtual ~IResolvable() = default;
    virtual void ResolveDependencies(IServiceLocator& locator) = 0;
};

template<class T>
class IResolveStrategy {
public:
    virtual ~IResolveStrategy() = default;
    virtual T* Resolve(IServiceLocator& locator) = 0;
};

/// A ready instance. One that is an engine object resolves to none once it is gone.
template<class T>
class InstanceResolveStrategy final : public IResolveStrategy<T> {
public:
    InstanceResolveStrategy(std::shared_ptr<T> instance, engine::Owner lifetime)
        : _instance(std::move(instance)), _lifetime(lifetime)
    {}
    T* Resolve(IServiceLocator&) override { return _lifetime.IsAlive() ? _instance.get() : nullptr; }

private:
    std::shared_ptr<T> _instance;
    engine::Owner _lifetime;
};

template<class T>
class MethodResolveStrategy final : public IResolveStrategy<T> {
public:
    explicit MethodResolveStrategy(std::function<T*()> getter) : _getter(std::move(getter)) {}
    T* Resolve(IServiceLocator&) override { return _getter ? _getter() : nullptr; }

private:
    std::function<T*()> _getter;
};

template<class T, class Concrete>
class SingletonResolveStrategy final : public IResolveStrategy<T> {
public:
    T* Resolve(IServiceLocator& locator) override
    {
        if (!_singleton) {
            _singleton = std::make_unique<Concrete>();
            if constexpr (std::derived_from<Concrete, IResolvable>)
                _singleton->ResolveDependencies(locator);
        }
        return _singleton.get();
    }

private:
    std::unique_ptr<Concrete> _singleton;
};

/// A new instance for each resolve. Like the singletons, they belong to the binding.
template<class T, class Concrete>
class TransientResolveStrategy final : public IResolveStrategy<T> {
public:
    T* Resolve(IServiceLocator& locator) override
    {
        Concrete* instance = _instances.emplace_back(std::make_unique<Concrete>()).get();
        if constexpr (std::derived_from<Concrete, IResolvable>)
            instance->ResolveDependencies(locator);
        return instance;
    }

private:
    std::vector<std::unique_ptr<Concrete>> _instances;
};

/// A binding whose type the locator does not know.
class BindInfo {
public:
    virtual ~BindInfo() = default;
    virtual const std::type_info& Type() const = 0;
    /// The instance as a pointer to the bound type, or null.
    virtual void* Resolve() = 0;

    /// The instance as T, which may be a base of the bound type. Nothing is created when it is not.
    template<class T>
    T* ResolveAs()
    {
        return Convert<T>(nullptr) ? *Convert<T>(Resolve()) : nullptr;
    }

private:
    /// Throws `instance` as a pointer to the bound type.
    [[noreturn]] virtual void Throw(void* instance) const = 0;

    // A handler is the language's one way to ask whether a type known only at run time derives from T, without an
    // instance of it. It is slow, and needed twice at start-up.
    template<class T>
    std::optional<T*> Convert(void* instance) const
    {
        try {
            Throw(instance);
        } catch (T* converted) {
            return converted;
        } catch (...) {
        }
        return std::nullopt;
    }
};

/// The binding of T. It resolves to none until it has a strategy.
template<class T>
class TypedBindInfo final : public BindInfo {
public:
    explicit TypedBindInfo(IServiceLocator& locator) : _serviceLocator(locator) {}

    void SetStrategy(std::unique_ptr<IResolveStrategy<T>> strategy) { _resolveStrategy = std::move(strategy); }
    const std::type_info& Type() const override { return typeid(T); }
    void* Resolve() override { return _resolveStrategy ? _resolveStrategy->Resolve(_serviceLocator) : nullptr; }

private:
    [[noreturn]] void Throw(void* instance) const override { throw static_cast<T*>(instance); }

    IServiceLocator& _serviceLocator;
    std::unique_ptr<IResolveStrategy<T>> _resolveStrategy;
};

/// What Bind answers: chooses the binding's strategy, the last choice counting. That of a refused binding is empty
/// and ignores every call.
template<class T>
class IBindInfo {
public:
    explicit IBindInfo(TypedBindInfo<T>* binding) : _binding(binding) {}
    explicit operator bool() const { return _binding != nullptr; }

    /// Created at the first resolve, or inside this call when not `isLazy`.
    template<class Concrete = T>
    IBindInfo AsSingleton(bool isLazy = true) const
    {
        Use<SingletonResolveStrategy<T, Concrete>>();
        if (!isLazy)
            Resolve();
        return *this;
    }
    template<class Concrete = T>
    IBindInfo AsTransient() const
    {
        return Use<TransientResolveStrategy<T, Concrete>>();
    }
    IBindInfo FromMethod(std::function<T*()> getter) const { return Use<MethodResolveStrategy<T>>(std::move(getter)); }
    IBindInfo FromInstance(std::shared_ptr<T> instance) const
    {
        return Use<InstanceResolveStrategy<T>>(std::move(instance), engine::Owner::Forever());
    }
    /// An object that someone else owns, such as a component.
    template<std::derived_from<engine::Object> Concrete>
    IBindInfo FromInstance(Concrete& instance) const
    {
        return Use<InstanceResolveStrategy<T>>(std::shared_ptr<T>(std::shared_ptr<T>(), &instance), &instance);
    }

    T* Resolve() const { return _binding ? static_cast<T*>(_binding->Resolve()) : nullptr; }

private:
    template<class Strategy, class... Args>
    IBindInfo Use(Args&&... args) const
    {
        if (_binding)
            _binding->SetStrategy(std::make_unique<Strategy>(std::forward<Args>(args)...));
        return *this;
    }

    TypedBindInfo<T>* _binding;
};

} // namespace sdk
