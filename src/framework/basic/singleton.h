#pragma once

#include "engine/scene/type_name.h"
#include "engine/scene/world.h"
#include "framework/basic/debug.h"
#include "framework/basic/string.h"

// The bases of the components of which one lives at a time. They differ in whether the accessor searches the
// scene, in what becomes of a second copy, and in whether the first outlives its scene. Each slot is a
// handle, so it is free again once its holder is destroyed.

namespace Harrow {

/// The first copy to be created holds the slot until its scene ends; a second one is destroyed with its
/// object.
template <class T>
class Singleton : public engine::Component {
public:
    /// The holder, or null and a line in the log. It never searches.
    static T* Instance() {
        if (!instance)
            Debug::Log(engine::ShortTypeName(typeid(T)) + " is not exist.");
        return instance.Get();
    }

    /// The creation step. It gives false when this copy has just claimed the slot: the moment for set-up.
    virtual bool ClaimInstance() {
        if (!instance) {
            instance = static_cast<T*>(this);
            return false;
        }
        if (instance.Get() != this) {
            SetEnabled(false);
            object().Destroy();
        }
        return true;
    }

protected:
    void OnCreate() override { ClaimInstance(); }

    static inline engine::Ref<T> instance;
};

/// A `Singleton` whose holder outlives its scene.
template <class T>
class SingletonDontDestroy : public Singleton<T> {
public:
    bool ClaimInstance() override {
        if (Singleton<T>::ClaimInstance())
            return true;
        this->object().KeepAcrossScenes();
        return false;
    }
};

}  // namespace Harrow

namespace Harrowmere::Behaviour::Singleton {

/// The first active copy in the scene holds the slot; a second one is removed from its object.
template <class T>
class ComponentSingleton : public engine::Component {
public:
    /// The holder, which is searched for when there is none; or null and a line in the log.
    static T* Instance() {
        if (!instance)
            instance = engine::FindFirst<T>();
        if (!instance)
            Debug::Log(Basic::String::Append(engine::ShortTypeName(typeid(T)), "は存在しません。"));
        return instance.Get();
    }

    /// Whether this copy is the holder. If not, it is destroyed.
    bool CheckExistInstance() {
        if (Instance() == this)
            return true;
        Destroy();
        return false;
    }

protected:
    void OnCreate() override { CheckExistInstance(); }

private:
    static inline engine::Ref<T> instance;
};

/// A `ComponentSingleton` whose holder outlives its scene, and whose second copy takes its object with it.
template <class T>
class DontDestroySingleton : public ComponentSingleton<T> {
public:
    bool CheckExistInstance() {
        if (ComponentSingleton<T>::CheckExistInstance())
            return true;
        this->object().Destroy();
        return false;
    }

    /// The creation step. A subclass with an `OnCreate` of its own calls this first.
    void KeepInstance() {
        if (CheckExistInstance())
            this->object().KeepAcrossScenes();
    }

protected:
    void OnCreate() override { KeepInstance(); }
};

}  // namespace Harrowmere::Behaviour::Singleton

/// A singleton that makes itself on first use. Second copies are left alone.
template <class T>
class BehaviourSingleton : public engine::Component {
public:
    /// Null only when T cannot be made.
    static T* instance() {
        if (m_Instance)
            return m_Instance.Get();

        const std::string name = engine::TypeName(typeid(T));
        m_Instance = engine::FindFirst<T>();
        if (!m_Instance)
            engine::Log::Guard(
                [&] { m_Instance = engine::Object::Create("Temp Instance of " + name).Add<T>(); });
        if (!m_Instance) {
            engine::Log::Write(engine::Log::Level::Error, "Problem during the creation of " + name);
            return nullptr;
        }
        m_Instance->Init();
        return m_Instance.Get();
    }

    /// Runs when a copy takes the slot: in its creation step, and again when `instance` has made it.
    virtual void Init() {}

protected:
    BehaviourSingleton() = default;

private:
    void OnCreate() override {
        if (!m_Instance) {
            m_Instance = static_cast<T*>(this);
            Init();
        }
        engine::Log::Write(engine::Log::Level::Info, "Awaking: " + object().name);
    }

    void OnQuit() override { m_Instance = nullptr; }

    static inline engine::Ref<T> m_Instance;
};

/// Remembers the copy that was created last.
class EngineObjectSingleton : public engine::Component {
public:
    static engine::Component* GetInstance() { return instance.Get(); }

private:
    void OnCreate() override { instance = this; }

    static inline engine::Ref<engine::Component> instance;
};

/// A base whose every hook does nothing, as those of `engine::Component` already do.
using CommonBase = engine::Component;
