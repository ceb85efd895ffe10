#include "model/resolve.h"

#include <string>

#include "host/host.h"
#include "model/variable.h"

namespace model {
namespace {

// `n` in decimal, right-aligned in a field of `width` characters; a longer number
// is written in full.
std::string rightAligned(int n, std::size_t width) {
    std::string digits = std::to_string(n);
    if (digits.size() >= width) return digits;
    return std::string(width - digits.size(), ' ') + digits;
}

// The generic item of the item array `array`: LookupItemArray with a new
// reference, then its AsItem. The lookup is not tested: an array the host does
// not know fails at the next call.
plat::Ptr<host::IDDItem> arrayItemOf(const Kernel& k, std::string_view array) {
    auto ref = NewRef(array, host::ItemKind::ITEM_ARRAY);
    plat::Ptr<host::IDDItemArray> found = k->LookupItemArray(ref);
    return found->get_AsItem();
}

bool accepts(const MemberKinds& kinds, std::int32_t kind) {
    if (kind < 0 || kind > 31) return false;
    return (kinds.accepted & kindBit(kind)) != 0;
}

// The kind test on a resolved reference, with the reads of Kind that `kinds` asks for.
bool acceptsKindOf(const MemberKinds& kinds, const plat::Ptr<host::IDDItemRef>& ref) {
    if (kinds.reads == KindReads::Once) return accepts(kinds, ref->get_Kind());
    // Kind differs from every accepted kind, each comparison with its own read;
    // all comparisons are made.
    bool rejected = true;
    for (std::int32_t kind = 0; kind < 32; ++kind) {
        if ((kinds.accepted & kindBit(kind)) == 0) continue;
        const bool differs = ref->get_Kind() != kind;
        rejected = rejected && differs;
    }
    return !rejected;
}

}  // namespace

std::string ResolutionMessage(const SourcePos& pos, std::string_view tail) {
    std::string text(pos.file);
    text += ':';
    text += rightAligned(pos.line, 4);
    text += ',';
    text += rightAligned(pos.column, 3);
    text += ": ";
    text += tail;
    return text;
}

void ReportResolution(const Model& cm, const SourcePos& pos, std::string_view tail) {
    plat::Ptr<host::IDiagnosticLog> log = cm->get_DiagnosticLog();
    std::string text = ResolutionMessage(pos, tail);
    log->AddMessage(text);
}

plat::Ptr<host::IDDItemRef> ResolveMemberReference(const Kernel& k, const Model& cm, std::string_view array,
                                                   std::int16_t index, std::string_view member,
                                                   const SourcePos& pos, const MemberKinds& kinds) {
    plat::Ptr<host::IDDItem> arrayItem = arrayItemOf(k, array);
    plat::Ptr<host::IDDItemArray> view = arrayItem->get_AsItemArray();
    plat::Variant indexValue = plat::Variant::integer(index);
    plat::Ptr<host::IDDItem> element = k->LookupElement(view, indexValue);

    plat::Ptr<host::IDDItem> found;
    if (!element) {
        ReportResolution(cm, pos, tail::Nothing);
    } else {
        plat::Ptr<host::IDDMemberCollection> collection = element->get_AsCollection();
        plat::Variant memberName = plat::Variant::string(std::string(member));
        found = k->LookupMember(collection, memberName);
    }
    // A missing element reaches here with nothing found as well, so it is
    // reported a second time.
    if (!found) {
        ReportResolution(cm, pos, tail::Nothing);
        return {};
    }

    plat::Ptr<host::IDDItemRef> id = found->get_Id();
    if (!acceptsKindOf(kinds, id)) {
        ReportResolution(cm, pos, kinds.wrongKindTail);
        return {};
    }
    return id;
}

plat::Ptr<host::IDDItemRef> ResolveElementReference(const Kernel& k, const Model& cm, std::string_view array,
                                                    std::string_view indexVariable, const SourcePos& pos) {
    plat::Ptr<host::IDDItem> arrayItem = arrayItemOf(k, array);

    auto varRef = NewRef(indexVariable, host::ItemKind::VARIABLE);
    plat::Ptr<host::IDDVariable> variable = k->LookupVariable(varRef);
    // The index is passed on as the host holds it: no conversion, no range test.
    plat::Variant indexValue = variable->get_Value();

    plat::Ptr<host::IDDItemArray> view = arrayItem->get_AsItemArray();
    plat::Ptr<host::IDDItem> element = k->LookupElement(view, indexValue);
    if (!element) {
        ReportResolution(cm, pos, tail::Nothing);
        return {};
    }
    return element->get_Id();
}

}  // namespace model
