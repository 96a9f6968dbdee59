/*
 * Labels a gate from its ScaleTrigger and applies that trigger to a creature's level. OnCreate
 * must run before Execute or IsNegateEffect, since it looks up the trigger, which is required, and
 * the optional DisableWithScale.
 */
#include "game/run/track/TriggersSequence.h"

#include "engine/canvas/Text.h"
#include "engine/physics/Collider.h"
#include "game/creature/ScaleTrigger.h"
#include "game/run/obstacles/DisableWithScale.h"

namespace game {

namespace {

std::string SignOf(TriggerType type)
{
    switch (type) {
    case TriggerType::Add: return "+";
    case TriggerType::Subtract: return "-";
    case TriggerType::Multiply: return "×";
    case TriggerType::Divide: return "÷";
    // SignOf is called from OnCreate, so a gate of another type fails when created, not when
    // crossed.
    default: throw std::out_of_range("A gate of the type " + engine::NameOf(type) + " has no sign");
    }
}

} // namespace

void TriggersSequence::OnCreate()
{
    _scaleTrigger = Host().RequireComponent<ScaleTrigger>();
    _disableWithScale = GetComponent<DisableWithScale>();
    // A Multiply trigger with a LevelToAdd of 2 shows ×2.
    _wiring.levelText->SetText(SignOf(_scaleTrigger->Type()) + std::to_string(_scaleTrigger->LevelToAdd()));
}

void TriggersSequence::Execute(CreatureLevel& level)
{
    _scaleTrigger->Init(level);
    _scaleTrigger->Execute({.putToQueue = false});
    // With the collider off, the gate can't be touched a second time.
    _wiring.collider->SetEnabled(false);
    if (_disableWithScale)
        _disableWithScale->StartScale();
}

bool TriggersSequence::IsNegateEffect() const
{
    return _scaleTrigger->IsNegateGates();
}

} // namespace game
