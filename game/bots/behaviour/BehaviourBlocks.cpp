/*
 * Builds the behaviour blocks listed in a JSON field: calculations, actions, conditions and
 * sub-actions. The four public readers share one template, which walks the array, takes each
 * element as an inline object or as the path of a JSON resource, and hands it on to be built. The
 * block's type text is looked up in the table of its base class, and the new block then reads its
 * own fields. A bad element is reported and left out, and the rest of the list is still read.
 */
#include "game/bots/behaviour/BehaviourBlocks.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/bots/behaviour/Strafe.h"
#include "game/bots/behaviour/actions/FollowTarget.h"
#include "game/bots/behaviour/actions/GoToPoint.h"
#include "game/bots/behaviour/actions/HoldPoint.h"
#include "game/bots/behaviour/actions/Idle.h"
#include "game/bots/behaviour/actions/Shoot.h"
#include "game/bots/behaviour/actions/ThrowGrenade.h"
#include "game/bots/behaviour/calculations/ForgetTarget.h"
#include "game/bots/behaviour/calculations/GetClosestTarget.h"
#include "game/bots/behaviour/calculations/GetDamage.h"
#include "game/bots/behaviour/calculations/GetRandomTarget.h"
#include "game/bots/behaviour/calculations/ListenShot.h"
#include "game/bots/behaviour/calculations/ObserveSomeoneSetTarget.h"
#include "game/bots/behaviour/calculations/VisibleTargets.h"
#include "game/bots/behaviour/conditions/AppropriateDistanceToTarget.h"
#include "game/bots/behaviour/conditions/HasGrenade.h"
#include "game/bots/behaviour/conditions/HasTarget.h"
#include "game/bots/behaviour/conditions/NearPoint.h"
#include "game/bots/behaviour/conditions/TargetIsVisible.h"

namespace zr {
namespace {

// One table row: the type text used in the data and the function that makes the block. The view
// does not own its text, so names must be literals or live as long as the table.
template <class Base>
struct Kind {
    std::string_view name;
    std::shared_ptr<Base> (*make)();
};

// Returns the base pointer, so that makers of different types share one function type and fit in
// one table.
template <class Base, class T>
std::shared_ptr<Base> New() {
    return std::make_shared<T>();
}

// Has no general body: a base class needs its own table below, and one without a table fails at
// link time. The specialisations must stay above the templates that use them.
template <class Base>
const std::vector<Kind<Base>>& Kinds();

template <>
const std::vector<Kind<Calculation>>& Kinds() {
    using C = Calculation;
    // Built at the first call and kept from then on. The base class separates the tables, so an
    // action's name in a list of calculations is not found.
    static const std::vector<Kind<C>> kinds{
        {"ForgetTarget", New<C, ForgetTarget>},       {"GetClosestTarget", New<C, GetClosestTarget>},
        {"GetDamage", New<C, GetDamage>},             {"GetRandomTarget", New<C, GetRandomTarget>},
        {"ListenShot", New<C, ListenShot>},           {"ObserveSomeoneSetTarget", New<C, ObserveSomeoneSetTarget>},
        {"VisibleTargets", New<C, VisibleTargets>},
    };
    return kinds;
}

template <>
const std::vector<Kind<BotAction>>& Kinds() {
    using A = BotAction;
    static const std::vector<Kind<A>> kinds{
        {"FollowTarget", New<A, FollowTarget>}, {"GoToPoint", New<A, GoToPoint>}, {"HoldPoint", New<A, HoldPoint>},
        {"Idle", New<A, Idle>},                 {"Shoot", New<A, Shoot>},         {"ThrowGrenade", New<A, ThrowGrenade>},
    };
    return kinds;
}

template <>
const std::vector<Kind<Condition>>& Kinds() {
    using C = Condition;
    static const std::vector<Kind<C>> kinds{
        {"AppropriateDistanceToTarget", New<C, AppropriateDistanceToTarget>},
        {"HasGrenade", New<C, HasGrenade>},
        {"HasTarget", New<C, HasTarget>},
        {"NearPoint", New<C, NearPoint>},
        {"TargetIsVisible", New<C, TargetIsVisible>},
    };
    return kinds;
}

template <>
const std::vector<Kind<SubAction>>& Kinds() {
    static const std::vector<Kind<SubAction>> kinds{{"Strafe", New<SubAction, Strafe>}};
    return kinds;
}

// Makes one block from its description. The comparison is exact, including upper and lower case,
// and an unknown type is reported and gives null.
template <class Base>
std::shared_ptr<Base> Make(const FieldReader& block) {
    std::string type;
    block.Read("type", type);
    for (const Kind<Base>& kind : Kinds<Base>())
        if (kind.name == type) {
            auto made = kind.make();
            // The reader passed on is the one the type was read from, so a block's own fields
            // stand beside "type" in the same object.
            made->Deserialize(block);
            return made;
        }
    block.ReportWrongValue("type", type);
    return nullptr;
}

// Keeps the order of the data but not its positions: of three elements with a bad second one, two
// blocks come back, and the third element is at index 1.
template <class Base>
std::vector<std::shared_ptr<Base>> ReadList(const FieldReader& in, std::string_view field) {
    std::vector<std::shared_ptr<Base>> out;
    const nlohmann::json* list = in.Kind(field) == JsonKind::Array ? &in.node().at(std::string(field)) : nullptr;
    if (!list) {
        // An absent field is an empty list without a report; a field of another type is reported
        // and gives an empty list too.
        if (in.Has(field)) in.ReportWrongType(field, "array");
        return out;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& element = (*list)[i];
        // The place named in reports. For element 1 of "conditions" inside "actions[0]" the full
        // path becomes "actions[0].conditions[1]".
        const std::string where = std::string(field) + "[" + std::to_string(i) + "]";
        std::shared_ptr<Base> block;
        if (element.is_object()) {
            block = Make<Base>(FieldReader(element, in.file(), in.path().empty() ? where : in.path() + "." + where));
        } else if (element.is_string()) {
            const std::string path = element.get<std::string>();
            // The reader starts anew with the resource's own path, so reports from inside the
            // block name that file. The loaded JSON lives until the end of this statement, and the
            // block is read before then. Naming one path twice gives two separate blocks, which
            // matters because action parts keep pointers to their owner.
            if (auto json = Resources::LoadJson(path); json && json->is_object())
                block = Make<Base>(FieldReader(*json, path));
            else
                Log::Error("[BehaviourBlocks::Read] No behaviour block at \"" + path + "\" (" + in.Describe(where) + ")");
        } else {
            in.ReportWrongType(where, "object or resource path");
        }
        // Null marks an element already reported, so callers never meet an empty pointer in the
        // list.
        if (block) out.push_back(std::move(block));
    }
    return out;
}

}  // namespace

// These thin readers fix the base class, which keeps the templates and tables private to this
// source.
std::vector<std::shared_ptr<Calculation>> BehaviourBlocks::ReadCalculations(const FieldReader& in,
                                                                            std::string_view field) {
    return ReadList<Calculation>(in, field);
}

std::vector<std::shared_ptr<BotAction>> BehaviourBlocks::ReadActions(const FieldReader& in, std::string_view field) {
    return ReadList<BotAction>(in, field);
}

std::vector<std::shared_ptr<Condition>> BehaviourBlocks::ReadConditions(const FieldReader& in,
                                                                        std::string_view field) {
    return ReadList<Condition>(in, field);
}

std::vector<std::shared_ptr<SubAction>> BehaviourBlocks::ReadSubActions(const FieldReader& in,
                                                                        std::string_view field) {
    return ReadList<SubAction>(in, field);
}

}  // namespace zr
