#pragma once
// The three bases that carry most of the application's models and records: the composite application model (a
// model container that builds its children through the model factory in `init`), the snapshot model (turns its
// persistent state into plain JSON and back, for local save), and the value record built from parsed JSON.

#include "core/factory/AppFactory.hpp"
#include "core/mvc/model/Model.hpp"
#include "platform/data/Json.hpp"

#include <memory>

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
/// `json`; subclasses copy the fields they need in their constructors, reading them through `reader()`. A record
/// read from a part of another's object (a shape of a body, a vertex of a shape) shares that object rather than
/// keeping a copy of its part.
class AbstractVo {
public:
    explicit AbstractVo(Json json = {})
        : own_(std::move(json)) {}
    /// A record of a value that a shared object holds (the object itself, or a member of it, by an aliasing
    /// pointer): it keeps that object alive and copies nothing.
    explicit AbstractVo(std::shared_ptr<const Json> shared)
        : shared_(std::move(shared)) {}
    virtual ~AbstractVo() = default;

    const Json& json() const { return shared_ ? *shared_ : own_; }

protected:
    JsonReader reader() const { return JsonReader(json()); }
    /// A value inside `json`, for a record read from it: shared with this record's object where that is shared,
    /// else a copy.
    std::shared_ptr<const Json> part(const Json& value) const {
        return shared_ ? std::shared_ptr<const Json>(shared_, &value) : std::make_shared<const Json>(value);
    }
    /// A pooled record that is read again keeps the new text.
    void setJson(Json json) {
        own_ = std::move(json);
        shared_.reset();
    }

private:
    Json own_;
    std::shared_ptr<const Json> shared_;
};

} // namespace mrv
