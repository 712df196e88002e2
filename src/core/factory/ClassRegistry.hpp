#pragma once
// The process-wide table of classes that data names: by qualified name (configuration keys and
// "implementation" entries, the command list, offer popups) and by alias (bot brains, prop components,
// level-script guards, level and room extensions, command aliases). Features enter their classes in explicit
// registration functions; nothing registers itself statically.

#include "core/factory/TypeKey.hpp"
#include "core/factory/Value.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace mrv {

struct ClassEntry {
    std::string qualifiedName; ///< "package.Simple", as configuration text writes it
    std::string displayName;   ///< "package::Simple", as messages write it
    TypeKey type = nullptr;
    /// Creates the class with constructor arguments; null when it has only its default constructor.
    std::function<std::shared_ptr<Injectable>(const ConstructorArgs&)> createWithArgs;
    /// For a class that pools hold: its busy getter, which reads whether an instance is in use; else null.
    std::function<bool(const Injectable&)> isBusy;
};

class ClassRegistry {
public:
    static ClassRegistry& instance();

    /// Registers T under its qualified name (dots, as in "com.tarvo.mrv.engine.Engine").
    template <typename T>
    ClassEntry& add(std::string_view qualifiedName) {
        return addType(classKey<T>(), qualifiedName);
    }
    ClassEntry& addType(TypeKey type, std::string_view qualifiedName);
    /// Registers an alias for an already registered (or any) type.
    void alias(std::string_view alias, TypeKey type);
    template <typename T>
    void alias(std::string_view name) {
        alias(name, classKey<T>());
    }

    /// Throws std::out_of_range naming the text when it is not registered.
    TypeKey byName(std::string_view qualifiedName) const;
    TypeKey byAlias(std::string_view alias) const;
    TypeKey findByName(std::string_view qualifiedName) const;
    TypeKey findByAlias(std::string_view alias) const;

private:
    ClassRegistry();
    std::map<std::string, std::unique_ptr<ClassEntry>, std::less<>> byName_;
    std::map<std::string, TypeKey, std::less<>> byAlias_;
};

} // namespace mrv
