#pragma once
// The descriptions of the HART response codes, each a multi-language text in the
// form of the HART standard dictionary: the English text untagged, then "|fr|",
// "|de|" and "|kt|" (romanised Japanese; ".b." and ".e." enclose Latin script).
// Some texts are English only. The command definitions refer to a text by its
// number, 1 to 24, through ResponseText(n), which rejects any other number when
// the program is compiled.
#include <array>
#include <cstddef>
#include <string_view>

namespace items::hart::cmd {

inline constexpr std::array<std::string_view, 24> kResponseTexts = {
    // 1: code 0 SUCCESS
    "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn",
    // 2: code 2 DATA_ENTRY_ERROR
    "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu",
    // 3: code 3 DATA_ENTRY_ERROR
    "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu",
    // 4: code 4 DATA_ENTRY_ERROR
    "Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu",
    // 5: code 5 MISC_ERROR
    "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita",
    // 6: code 6 MISC_ERROR
    "Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-",
    // 7: code 6 DATA_ENTRY_ERROR
    "Tansmitter spec command error",
    // 8: code 7 MODE_ERROR
    "In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do",
    // 9: code 8 MISC_WARNING
    "Set to nearest possible value",
    // 10: code 8 DATA_ENTRY_WARNING
    "Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert gesetzt|kt|tikai ataini seltutosimasu",
    // 11: code 8 MISC_WARNING
    "Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu",
    // 12: code 8 MISC_WARNING
    "Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita",
    // 13: code 9 PROCESS_ERROR
    "Applied process too high|fr|Entrée appliquée trop haute|de|Anwendungsprozeß zu hoch|kt|nyuuryokutiga takasugimasu",
    // 14: codes 9 and 12, DATA_ENTRY_ERROR
    "Invalid value selection",
    // 15: code 10 PROCESS_ERROR
    "Applied process too low|fr|Entrée appliquée trop basse|de|Anwendungsprozeß z.tief|kt|nyuuryokutiga hikusugimasu",
    // 16: code 10 DATA_ENTRY_ERROR
    "Lower range value too small",
    // 17: code 11 MODE_ERROR
    "In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu",
    // 18: code 11 DATA_ENTRY_ERROR
    "Upper range value too high",
    // 19: code 13 DATA_ENTRY_ERROR
    "Upper and Lower range value out of range",
    // 20: code 14 DATA_ENTRY_WARNING
    "New lower range value pushed upper range value over upper sensor limit|fr|La nouv valeur basse éch repousse la valeur haute éch au-delà du maxi de gamme|de|Neuer Meßanfang hat Meßende über die obere Meßbereichsgrenze geschoben|kt|atarasii .b.Lower .e.rennzino atainiyori .b.Upper .e.rennzino ataiga sennsa-rimiltutowo koemasita",
    // 21: code 14 DATA_ENTRY_ERROR
    "Span too small",
    // 22: code 14 DATA_ENTRY_WARNING
    "Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo hirogetekudasai",
    // 23: code 16 MODE_ERROR
    "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu",
    // 24: code 29 DATA_ENTRY_ERROR
    "Invalid span",
};

// Text number n (1 to 24) of the table above.
consteval std::string_view ResponseText(int n) {
    if (n < 1 || n > static_cast<int>(kResponseTexts.size())) throw "no response text with this number";
    return kResponseTexts[static_cast<std::size_t>(n - 1)];
}

}  // namespace items::hart::cmd
