#pragma once
// The three bases that carry most of the application's models and records: the composite application model (a
// model container that builds its children through the model factory in `init`), the snapshot model (turns its
// persistent state into plain JSON and back, for local save), and the value record built from parsed JSON.

#include "core/factory/AppFactory.hpp"
#include "core/mvc/model/Model.hpp"
#include "platform/data/Json.hpp"

namespace mrv {

class AbstractAppObjectModelImmutable : public ModelContainer {
protected:
    /// The model factory, for creating child models in `init` (subclasses call the base first).
    Autowired<IAppFactoryImmutable> modelFactory{this, "modelFactory"};
};

using IAppObjectModel = AbstractAppObjectModelImmutable;
using IAppObjectModelImmutable = const AbstractAppObjectModelImmutable;

class AbstractSnapshotObjectModelImmutable : public AbstractAppObjectModelImmutable {
public:
    /// The model's persistent state as plain JSON; every snapshot model overrides it.
    virtual Json snapshot() const;
    /// Restores that state; how missing members are treated is each model's own rule.
    virtual AbstractSnapshotObjectModelImmutable& setSnapshot(const Json& snapshot) = 0;
};

using ISnapshotObjectModel = AbstractSnapshotObjectModelImmutable;
using ISnapshotObjectModelImmutable = const AbstractSnapshotObjectModelImmutable;

/// Base of the records whose names end in Vo: built from a parsed JSON value, which stays available whole through
/// `json`; subclasses copy the fields they need in their constructors, reading them through `reader()`.
class AbstractVo {
public:
    explicit AbstractVo(Json json = {})
        : json_(std::move(json)) {}
    virtual ~AbstractVo() = default;

    const Json& json() const { return json_; }

protected:
    JsonReader reader() const { return JsonReader(json_); }
    /// A pooled record that is read again keeps the new text.
    void setJson(Json json) { json_ = std::move(json); }

private:
    Json json_;
};

} // namespace mrv
