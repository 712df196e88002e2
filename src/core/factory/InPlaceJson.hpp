#pragma once
// A field of structured data that refers to its mapping rather than copying it.

#include "core/factory/Injectable.hpp"

namespace mrv {

/// Structured data read where its mapping keeps it instead of copied at each injection: for a large datum (a
/// level's description) that a command injected before every run only reads. It holds for the run it was
/// injected for: a later change of the mapping shows at the next injection.
template <>
class Autowired<const Json, false> final : public InjectedField {
public:
    Autowired(Injectable* owner, Name name, Fallback<Json> fallback)
        : InjectedField(owner, typeKey<JsonKind>(), name, true)
        , fallback_(std::move(fallback.value)) {}

    const Json& get() const { return *json_; }
    const Json& operator*() const { return *json_; }
    const Json* operator->() const { return json_; }

    bool assign(const Value& v) override {
        if (!v.isJson()) return false;
        json_ = &v.asJson();
        return true;
    }
    void reset() override { json_ = &fallback_; }

private:
    Json fallback_;
    const Json* json_ = &fallback_;
};

} // namespace mrv
