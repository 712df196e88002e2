/*
 * Keeps one process-wide table from qualified name to class entry and another from alias to type
 * key. Registering a type also links its key back to the entry, which is where displayName finds
 * the readable name. The find lookups return null for unknown text, and the by lookups wrap them
 * and throw instead.
 */
#include "core/factory/ClassRegistry.hpp"

#include <stdexcept>

namespace mrv {

std::string TypeInfo::displayName() const {
    if (entry) return entry->displayName;
    return std::string(compilerName);
}

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

ClassRegistry::ClassRegistry() {
    // The names configuration keys use for plain values.
    addType(typeKey<std::string>(), "String");
    addType(typeKey<bool>(), "Boolean");
    addType(typeKey<IntKind>(), "int");
    addType(typeKey<UintKind>(), "uint");
    addType(typeKey<NumberKind>(), "Number");
    addType(typeKey<JsonKind>(), "Object");
    // Entered directly, because addType would repoint JsonKind's entry from "Object" to "Array"
    // and so change its display name.
    byName_["Array"] = std::make_unique<ClassEntry>(ClassEntry{"Array", "Array", typeKey<JsonKind>(), {}});
}

ClassEntry& ClassRegistry::addType(TypeKey type, std::string_view qualifiedName) {
    // Registering a name again reuses its entry, so pointers to it stay valid and its
    // createWithArgs and isBusy are kept.
    auto& slot = byName_[std::string(qualifiedName)];
    if (!slot) slot = std::make_unique<ClassEntry>();
    slot->qualifiedName = std::string(qualifiedName);
    auto dot = qualifiedName.rfind('.');
    // Only the last dot changes: "com.tarvo.mrv.engine.Engine" shows as
    // "com.tarvo.mrv.engine::Engine", while "Boolean" has no dot and stays as it is.
    slot->displayName = dot == std::string_view::npos ? std::string(qualifiedName)
                                                      : std::string(qualifiedName.substr(0, dot)) +
                                                            "::" + std::string(qualifiedName.substr(dot + 1));
    slot->type = type;
    const_cast<TypeInfo*>(type)->entry = slot.get();
    return *slot;
}

void ClassRegistry::alias(std::string_view alias, TypeKey type) { byAlias_[std::string(alias)] = type; }

TypeKey ClassRegistry::findByName(std::string_view qualifiedName) const {
    auto it = byName_.find(qualifiedName);
    return it == byName_.end() ? nullptr : it->second->type;
}

TypeKey ClassRegistry::findByAlias(std::string_view alias) const {
    auto it = byAlias_.find(alias);
    return it == byAlias_.end() ? nullptr : it->second;
}

TypeKey ClassRegistry::byName(std::string_view qualifiedName) const {
    if (auto t = findByName(qualifiedName)) return t;
    throw std::out_of_range("Class not registered: " + std::string(qualifiedName));
}

TypeKey ClassRegistry::byAlias(std::string_view alias) const {
    if (auto t = findByAlias(alias)) return t;
    throw std::out_of_range("Alias not registered: " + std::string(alias));
}

} // namespace mrv
