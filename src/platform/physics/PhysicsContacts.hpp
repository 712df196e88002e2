#pragma once
// What a space tells about contacts. Touching shape pairs are merged per receiving body and the other
// body's shape, or per pair of bodies, so a body with several shapes on a shape made of several pieces
// sees one contact: it begins with the first touching pair and ends with the last. Contacts are found
// after each step by comparing what touches with what touched before, and are delivered then, when the
// space may be changed freely; only the pre-solve question is asked inside the step.

#include "platform/physics/PhysicsTypes.hpp"

#include <array>
#include <cstddef>
#include <span>

namespace mrv {

class PhysicsBody;
class PhysicsShape;

enum class ContactKind { collision, sensor };
enum class ContactPhase { begin, ongoing, end };

/// The most normals one merged contact carries; further touching pairs add none.
inline constexpr std::size_t maxContactNormals = 8;

struct ContactEvent {
    ContactKind kind = ContactKind::collision;
    ContactPhase phase = ContactPhase::begin;
    /// The receiver.
    PhysicsBody* body = nullptr;
    /// The body that carries `otherShape`, or the other body of a body-to-body contact.
    PhysicsBody* otherBody = nullptr;
    /// The other body's shape; null for a body-to-body contact.
    PhysicsShape* otherShape = nullptr;
    /// On a begin: where the receiver was when it first touched during the step, before the solver
    /// moved it on.
    PhysicsVec touchPosition;
    std::array<PhysicsVec, maxContactNormals> normalStore{};
    std::size_t normalCount = 0;

    /// Unit normals of the touching pairs, pointing from the receiver outwards; none for sensors and
    /// ends.
    std::span<const PhysicsVec> normals() const { return {normalStore.data(), normalCount}; }
};

/// A contact the engine is about to solve this step, with the receiver's side of it.
struct PreSolveContact {
    PhysicsBody* body = nullptr;
    PhysicsBody* otherBody = nullptr;
    /// Null when the question concerns the two bodies as wholes.
    PhysicsShape* otherShape = nullptr;
    /// Unit normal pointing from the receiver outwards.
    PhysicsVec normal;
};

class ContactListener {
public:
    virtual ~ContactListener() = default;
    /// Called after the step, in this order: ends, then begins and ongoing contacts that are not on a
    /// floor, then begins and ongoing contacts on a floor, so a body's latest word is its floor.
    virtual void onContact(const ContactEvent& event) = 0;
    /// Called inside the step for bodies that ask for it; false ignores the contact for this step.
    /// The space must not be changed here.
    virtual bool onPreSolve(const PreSolveContact&) { return true; }
};

} // namespace mrv
