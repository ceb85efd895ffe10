#pragma once
// Resolution of references that name an item through an item array, and the one
// message form in which a failed step is reported to the host's diagnostics sink:
//   <source file>:<line right-aligned in 4>,<column right-aligned in 3>: <tail>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/procedures.h"

namespace model {

// The device-description source files that references stand in.
namespace source {
inline constexpr std::string_view U = "standard/universal.ddl";
inline constexpr std::string_view C = "standard/common_practice.ddl";
inline constexpr std::string_view C2 = "standard/common_practice_methods.ddl";
inline constexpr std::string_view D1 = "device/zrn52.ddl";
inline constexpr std::string_view D2 = "device/zrn52_lin.ddl";
}  // namespace source

// Where a reference stands.
struct SourcePos {
    std::string_view file;
    int line;
    int column;
};

// The tails of the message, exactly.
namespace tail {
inline constexpr std::string_view Nothing = "reference evaluates to Nothing";
inline constexpr std::string_view MustBeVariable = "reference must evaluate to variable";
inline constexpr std::string_view MustBeVariables = "reference must evaluate to variables";
inline constexpr std::string_view MustBeVariableCapital = "reference must evaluate to Variable";
inline constexpr std::string_view MustBeCollections = "reference must evaluate to collections";
inline constexpr std::string_view MustBeMenuEntry = "reference must evaluate to variables, menus, edit displays, or methods ";
}  // namespace tail

// The message text for a failed step at `pos`.
std::string ResolutionMessage(const SourcePos& pos, std::string_view tail);
// Writes one message line (DiagnosticLog read afresh, AddMessage).
void ReportResolution(const Model& cm, const SourcePos& pos, std::string_view tail);

// How the kind test reads the resolved reference's Kind: once for the whole test,
// or afresh for each accepted kind it is compared with (every comparison made,
// in ascending order of kind, all of them combined).
enum class KindReads : std::uint8_t { Once, PerComparison };

// Which item kinds a member reference may resolve to, the tail written otherwise,
// and how the test reads the kind.
struct MemberKinds {
    std::uint32_t accepted;  // bit (1 << ItemKind) for each accepted kind
    std::string_view wrongKindTail;
    KindReads reads = KindReads::Once;
};
constexpr std::uint32_t kindBit(std::int32_t kind) { return 1u << kind; }
// Command data items: only variables.
inline constexpr MemberKinds kVariableMember{kindBit(0), tail::MustBeVariable};

// array[index].MEMBER: the reference of the member, or an empty pointer after the
// failed step was reported (a failed element step reports twice, a failed member
// step once, a member of another kind once with kinds.wrongKindTail).
plat::Ptr<host::IDDItemRef> ResolveMemberReference(const Kernel& k, const Model& cm, std::string_view array,
                                                   std::int16_t index, std::string_view member,
                                                   const SourcePos& pos, const MemberKinds& kinds = kVariableMember);

// array[indexVariable]: the reference of the element that the index variable's
// current value selects (its kind is not tested), or an empty pointer after one
// reported message.
plat::Ptr<host::IDDItemRef> ResolveElementReference(const Kernel& k, const Model& cm, std::string_view array,
                                                    std::string_view indexVariable, const SourcePos& pos);

}  // namespace model
