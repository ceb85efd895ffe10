#pragma once
// The small enumerations that the SIL lock variables and the host-tool switches
// share. Each is an ENUMERATED type of size 1 with MaxEnumValue 1:
//   model::TypeEnum(Obj, 1, 1, rules::LockStatusTable);
#include "model/variable.h"

namespace rules {

// Carried by SilLockStatus, SilLockStatus_DIAG and SilLockStatus_DIAGNOSTIC.
inline constexpr model::Entry LockStatusTable[] = {
    {0, "|en|Unlocked|de|Entriegelt|fr|Deverrouillé|it|Sbloccato"},
    {1, "|en|Locked|de|Verriegelt|fr|Verrouillé|it|Bloccato"},
};

// Carried by SilLock and SilLock_local.
inline constexpr model::Entry LockCommandTable[] = {
    {0, "|en|Lock|de|Verriegeln|fr|Verrouiller|it|Bloccato"},
    {1, "|en|Unlock|de|Entriegeln|fr|Deverrouiller|it|Sbloccato"},
};

// Carried by isOnlineLocal, isDownloadActive and isUploadActive (texts without
// language tags).
inline constexpr model::Entry PlainNoYesTable[] = {
    {0, "No"},
    {1, "Yes"},
};

// Size and MaxEnumValue of the three tables.
inline constexpr std::int16_t kSilTableSize = 1;
inline constexpr std::int32_t kSilTableMaxEnum = 1;

}  // namespace rules
