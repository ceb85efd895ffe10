// The HART universal and common-practice variables: the device's identity, its
// user texts, the communication settings written by commands, the write-protect
// state, the command response code and the index variables of the device-variable
// and indexed-parameter commands. None of them has a validity of its own.
#include <array>

#include "items/hart/hart.h"
#include "rules/write_lock.h"

namespace items::hart {

using namespace model;

namespace {

// ---------------------------------------------------------------- labels
constexpr std::string_view kLabel_tag = "|en|CUST. TAG NUMBER|de|MESSSTELLE|fr|N° REPÈRE|it|DEFINIZ. MISURA";
// Each label is one string holding every language, with segments separated by "|xx|" markers.
// kLabel_tag and this label begin with "|en|", while most labels from kLabel_final_assembly_number
// onward begin with an untagged segment followed by "|fr|".
constexpr std::string_view kLabel_message = "|en|HART MESSAGE|de|NACHRICHT HART|fr|MESSAGE HART|it|TRASM. DATI HART";
constexpr std::string_view kLabel_descriptor = "|en|ADDITIONAL INFO.|de|BESCHREIBUNG|fr|DÉSIGNATION REP.|it|DESCR PUNTI DI M";
constexpr std::string_view kLabel_date = "|en|HART DATE|de|DATUM HART|fr|DATE HART|it|PROT. HART";
// This label has an untagged first segment followed by fr, de and kt segments. Here fr comes
// before de, whereas the "|en|" labels above put de before fr.
constexpr std::string_view kLabel_final_assembly_number = "Final asmbly num|fr|Numéro ens final|de|Werknummer|kt|seizoubanngou";
constexpr std::string_view kLabel_device_id = "Dev id|fr|Id instrument|de|Gerätebezeichnung|kt|debaisu .b.ID.e.";
constexpr std::string_view kLabel_manufacturer_id = "Manufacturer|fr|Fabricant|de|Hersteller|kt|me-ka-";
// Unlike the labels around it, the device_type label uses the "|en|" form and includes an it
// segment.
constexpr std::string_view kLabel_device_type = "|en|DEVICE ID|de|GERÄTE ID|fr|TYPE APPAREIL|it|ID APPARECCHIO";
constexpr std::string_view kLabel_universal_revision = "Universal rev|fr|Indice universel|de|Universal Rev.|kt|yuniba-saru rebizyonn";
constexpr std::string_view kLabel_software_revision = "Software rev|fr|Indice logiciel|de|Software Rev.|kt|sohutowhea rebizyonn";
constexpr std::string_view kLabel_hardware_revision = "Hardware rev|fr|Indice matériel|de|Hardware Rev.|kt|ha-dowhea rebizyonn";
constexpr std::string_view kLabel_transmitter_revision = "Fld dev rev|fr|Indice instrument|de|Feldgeräte Rev.|kt|fwi-rudodebaisu rebizyonn";
constexpr std::string_view kLabel_request_preambles = "Num req preams|fr|Nbr préamb requis|de|Anz.ben.Einleit.|kt|puriannburusuu";
constexpr std::string_view kLabel_response_preambles = "Num resp preams|fr|Nbre préamb req|de|Anz.Antw.Einl.|kt|puriannburusuu";
constexpr std::string_view kLabel_polling_address = "Poll addr|fr|Adresse|de|Aufrufadresse|kt|po-ru adoresu";
constexpr std::string_view kLabel_private_label_distributor = "Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-";
constexpr std::string_view kLabel_write_protect = "Write protect|fr|Protect en écrit|de|Schreibgeschützt|kt|kakikomikinnsi";
constexpr std::string_view kLabel_burst_mode_select = "Burst mode|fr|Mode rafale|de|Burst-Betriebsart|kt|ba-sutomo-do";
constexpr std::string_view kLabel_burst_command_number = "Burst option|fr|Option rafale|de|Burst-Option|kt|ba-suto opusyonn";
// The two index labels hold a single plain text with no language markers.
constexpr std::string_view kLabel_variable_array_index_1 = "VARIABLE_ARRAY_INDEX";
constexpr std::string_view kLabel_variable_array_index_dynamic = "VARIABLE_ARRAY_INDEX_DYNMAIC";

// ---------------------------------------------------------------- helps
constexpr std::string_view kHelp_tag =
    "Tag- Text that is associated with the Field Device installation. This text can be used by "
    "the user in any way. A recommended use is as a unique label to a plant that correlates to a "
    "Field Device label: a plant drawing, or on a Control System. This variable is also used as "
    "a type of data link layer address handle."
    "|fr|Référence- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme "
    "il l'entend. Il est recommandé de l'utiliser pour faire référence à un plan d'installation "
    "ou à un système de régulation. Cette variable est également utilisée comme pointeur de type "
    "d'adresse au niveau de la couche liaison de données."
    "|de|Instrumentenkennz.- Text in Verbindung mit der Installation des Feldgerätes. Die "
    "Verwendung ist frei. Eine empfohlene Verwendung ist die für die eindeutige Kennzeichnung "
    "als Instrumentkennzeichen für das Feldgerät: in Zeichnungen oder im Prozeßleitsystem Diese "
    "Variable wird auch verwendet als Adresse zur Datenverknüpfung."
    "|kt|tagu - fwi-rudodebaisuno seltutini riyousareru tekisutonokotodesu. konotekisutoha "
    "yu-za-no ziyuuni tukaukotogadekimasu. tuuzyouha fwi-rudodebaisuni kannrennsita puranntode "
    "yuiitunoraberuwo siyousimasu: purannto dumennmataha konntoro-rusisutemuni "
    "siyousareteiruraberu. mata konohyouziha de-tarinnkureiya-no adoresukannrinimo "
    "siyousiteimasu.";

// Each help is built from adjacent string literals, which the compiler joins into one string. The
// only separators are the "|fr|", "|de|" and "|kt|" markers at the start of a literal, so dropping
// one merges two languages into a single segment.
constexpr std::string_view kHelp_message =
    "Message- Text that is associated with the Field Device. This text can be used by the user "
    "in any way. There is no recommended use."
    "|fr|Message- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme "
    "il l'entend. Il n'y a pas d'utilisation particulière recommandée."
    "|de|Nachricht- freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es gibt keine "
    "Anwendungsempfehlung."
    "|kt|meltuse-zi - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha "
    "ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.";

constexpr std::string_view kHelp_descriptor =
    "Descriptor- Text that is associated with the Field Device. This text can be used by the "
    "user in any way. There is no specific recommended use."
    "|fr|Descripteur- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte "
    "comme il l'entend. Il n'y a pas d'utilisation particulière recommandée."
    "|de|Beschreibung- freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es gibt "
    "keine Anwendungsempfehlung."
    "|kt|kizyutu - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni "
    "tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.";

constexpr std::string_view kHelp_date =
    "Date- Gregorian calendar date that is stored in the Field Device. This date can be used by "
    "the user in any way. There is no specific recommended use."
    "|fr|Date- Date du calendrier grégorien enregistrée dans la mémoire de l'instrument. "
    "L'utilisateur peut se servir de cette date comme il l'entend. Il n'y a pas d'utilisation "
    "particulière recommandée."
    "|de|Datum- ein Datum im Format des gregorianischen Kalenders kann im Feldgerät gespeichert "
    "werden. Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung."
    "|kt|hiduke - fwi-rudodebaisuni guregoriann karennda- nohidukewo kirokudekimasu. "
    "konohidukeha ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.";

// This help has the same en, fr, de, kt sequence as the longer texts, just shorter.
constexpr std::string_view kHelp_final_assembly_number =
    "Final Assembly Number- Number that is used for identification purposes, and is associated "
    "with the overall Field Device."
    "|fr|Numéro d'ensemble final- Numéro d'identification associé à l'ensemble de l'instrument."
    "|de|Werknummer- Nummer die eindeutig das komplette Feldgerät identifiziert."
    "|kt|seizoubanngou - fwi-rudodebaisuwo kakuninnya syougousurutokini siyousuru nannba-desu.";

// The text says the value cannot be changed by the user. VarAttrs_device_id agrees with this: it
// sets HandlingRead and attaches no write-lock rule.
constexpr std::string_view kHelp_device_id =
    "Field Device Identification- Uniquely identifies the Field Device when combined with the "
    "Manufacturer Identification and Device Type. Therefore, this variable cannot be modified by "
    "the Host user."
    "|fr|Code d'identification d'instrument- Associé au code d'identification du fabricant et au "
    "type d'instrument, identifie de façon unique l'instrument. Cette variable ne peut donc pas "
    "être modifiée par l'utilisateur."
    "|de|Gerätebezeichnung- eindeutige Identifizierung des Feldgerätes in Kombination mit dem "
    "Herstellernamen und Gerätetyp. Daher vom Anwender des Abfragemediums nicht veränderbar."
    "|kt|debaisu .b.ID .e.- fwi-rudodebaisunosikibetuniha me-ka-meisyou oyobi debaisu taipuno "
    "kumiawasede okonaimasu. koreha yu-za-de hennkousurukotohadekimasenn.";

constexpr std::string_view kHelp_manufacturer_id =
    "Manufacturer Identification Code- References a specific manufacturer, which is usually a "
    "company name, that is responsible for the manufacture of this Field Device."
    "|fr|Code d'identification de fabricant- Désigne un fabricant particulier. C'est "
    "généralement le nom de l'entreprise responsable de la fabrication de l'instrument."
    "|de|Herstellerkennzeichen- kennzeichnet eindeutig den Hersteller des Feldgerätes. "
    "Ueblicherweise der Name der Firma, die das entsprechende Feldgerät herstellt."
    "|kt|me-ka- sikibetu ko-do - tuuzyou kaisyameiwo siyousi, fwi-rudodebaisuno seizouzyouno "
    "sekininnsyawo meikakunisimasu.";

constexpr std::string_view kHelp_device_type =
    "Model- References the type of Field Device, usually an advertised model number, that is "
    "unique to a single manufacturer."
    "|fr|Modèle- Désigne le type d'instrument. C'est généralement une désignation de modèle "
    "propre à un fabricant."
    "|de|Gerätetyp- Typ des Feldgerätes, üblicherweise eine bekannte Typenbezeichnung, die von "
    "einem Hersteller allein verwendet wird."
    "|kt|moderu - fwi-rudodebaisuno taipuwo arawasi, me-ka-gotoni dokuzinikimerareta nannba-de "
    "tuuzyou debaisuno syoukaini siyousimasu.";

constexpr std::string_view kHelp_universal_revision =
    "Universal Revision- Revision of the Universal Device Description, that the Field Device "
    "conforms to."
    "|fr|Indice universel- Indice de révision de la description d'appareil universelle de "
    "l'instrument."
    "|de|Universal Revision- Revisionsstand der allgemeinen Gerätebeschreibung, der das "
    "Feldgerät entspricht."
    "|kt|yuniba-saru rebizyonn - fwi-rudodebaisuwo tekigousaseru yuniba-saru debaisu "
    "dhisukuripusyonnno rebizyonndesu.";

constexpr std::string_view kHelp_software_revision =
    "Field Device Software Revision- This revision corresponds to the software or firmware, that "
    "is embedded in the Field Device."
    "|fr|Indice logiciel- Indice de révision du logiciel ou du micrologiciel interne à "
    "l'instrument."
    "|de|Software Revision Feldgerät- Revisionsstand der Software oder Firmware, die im "
    "Feldgerät vorhanden ist."
    "|kt|fwi-rudodebaisu sohutowhea rebizyonn - koreha sohutowheamataha fwa-muwheano "
    "rebizyonnnokotode, fwi-rudodebaisuni kakikomareteimasu.";

constexpr std::string_view kHelp_hardware_revision =
    "Hardware Revision- Revision that corresponds to the electronics hardware of the Field "
    "Device."
    "|fr|Indice matériel- Indice de révision du module électronique de l'instrument."
    "|de|Hardware Revision- Revisionsstand der Elektronikbauteile des Feldgerätes."
    "|kt|ha-dowhea rebizyonn - fwi-rudodebaisuno erekutoronikusu ha-dowheano rebizyonndesu.";

constexpr std::string_view kHelp_transmitter_revision =
    "Field Device Revision- Revision of the Field Device Specific Device Description, that the "
    "Field Device conforms to."
    "|fr|Indice d'instrument- Indice de révision de la description d'appareil spécifique de "
    "l'instrument."
    "|de|Felgerät Revision- Revisionsstand der Feldgeräte- spezifischen Beschreibung, der das "
    "Feldgerät entspricht."
    "|kt|fwi-rudodebaisu rebizyonn - fwi-rudodebaisuwo tekigousaseru fwi-rudodebaisu "
    "supesifwiltuku debaisu dhisukuripusyonnno rebizyonndesu.";

constexpr std::string_view kHelp_request_preambles =
    "Number of Request Preambles- Number of Preambles required from the Host request by the "
    "Field Device."
    "|fr|Nombre de préambules de requête- Nombre de préambules que l'instrument s'attend à "
    "recevoir dans la requête de l'hôte."
    "|de|Anzahl der ben. Einleitungen- Vom Abfragemedium verlangte Anzahl der Einleitungen vom "
    "Feldgerät."
    "|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno "
    "kazudesu.";

constexpr std::string_view kHelp_response_preambles =
    "Number of Response Preambles- Number of Preambles to be sent in the response message from "
    "the Field Device to the Host."
    "|fr|Nombre de préambules de réponse- Nombre de préambules dans la réponse transmise à "
    "l'hôte par l'instrument."
    "|de|Anzahl der Antwort-Einleitungen- Notwendige Anzahl der Einleitungen, die das Feldgerät "
    "in Antwort auf die Anforderung vom Abfragemedium senden muß."
    "|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno "
    "kazudesu.";

// Help for the variable that command 6 writes and echoes back.
constexpr std::string_view kHelp_polling_address =
    "Polling Address- Address used by the Host to identify a Field Device, and changeable by the "
    "User to control: the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode "
    "of Analog Output 1)."
    "|fr|Adresse- Adresse utilisée par l'hôte pour identifier un instrument et modifiable par "
    "l'utilisateur pour mettre la sortie analogique 1 en mode multipoint avec courant constant."
    "|de|Aufrufadresse- durch das Abfragemedium verwendete Adresse zur eindeutigen "
    "Identifizierung des Feldgerätes, vom Anwender änderbar: Betriebsart Multikommunikation für "
    "Analogausgang 1, und Analogausgang 1 auf Festwert."
    "|kt|po-ru adoresu - adoresuha hosutoniyoru fwi-rudodebaisuno sikibetuya, "
    "marutidoroltupumo-do oyobi anarogusyuturyoku koteimo-dono anarogusyuturyoku1no "
    "konntoro-runi siyousaremasu.";

constexpr std::string_view kHelp_private_label_distributor =
    "Private Label Distributor- References the company that is responsible for the distribution "
    "of this Field Device to customers."
    "|fr|Distributeur- Référence de la société responsable de la distribution de l'instrument."
    "|de|Vertreiberkennzeichen- kennzeichnet die Firma, die kundenseitig für das betreffende "
    "Feldgerät zuständig ist."
    "|kt|puraibe-to raberu dhisutoribyu-ta- - fwi-rudodebaisunitaisuru sekininnwo "
    "akirakanisurutameno me-ka-meiwo yu-za-ni sirasemasu.";

// This help has only en, fr and de segments, as do the four transmitter_variable_code helps below.
constexpr std::string_view kHelp_response_code =
    "Command Specific Response Code- Data that is returned in the Field Device response, that "
    "indicates the relative success of the Command sent in the Host request. This information "
    "may relate to the Data of the Host request or to the command itself."
    "|fr|Code de réponse propre à la commande- Information contenue dans la réponse de "
    "l'instrument indiquant le succès relatif de la commande contenue dans la requête de l'hôte. "
    "Cette information peut se rapporter aux données de la requête de l'hôte ou à la commande "
    "elle-même."
    "|de|Befehlspezifischer Antwortcode- Daten, die in der Antwort des Feldgerätes enthalten "
    "sind. Dies zeigt den Erfolg der vom Abfragemedium gestellten Anforderung. Die Daten können "
    "sich auf die Anforderung beziehen, oder auf den Befehl selbst.";

constexpr std::string_view kHelp_write_protect =
    "Write Protect Mode- Indicates whether variables can be written to the Field Device, or "
    "whether commands that cause actions, to be performed in the Field Device, can or cannot "
    "occur. Depending on the Field Device, this is a mode that is controllable by the user, "
    "either via the Field Device hardware or the HART Protocol."
    "|fr|Mode de protection en écriture- Indique si des variables ou des commandes peuvent être "
    "transmises à l'instrument. Selon l'instrument, la protection en écriture peut être activée "
    "ou désactivée par l'utilisateur au niveau de l'électronique de l'instrument ou à l'aide du "
    "protocole HART."
    "|de|Schreibschutz- bei aktiviertem Schreibschutz akzeptiert das Feldgerät keine Aenderung "
    "seiner Konfiguration, bzw. beschränkt die Durchführung von Befehlen. Abhängig vom "
    "entsprechenden Feldgerät kann der Schreibschutz vom Anwender kontrolliert werden, entweder "
    "über das Gerät selbst bzw. HART Protokoll."
    "|kt|kakikomikinnsi mo-do - fwi-rudodebaisuni kakikomiwo okonaltutabaai mataha "
    "akusyonnkomanndowo okonaltutabaaini kanouka hukanouwo hyouzisimasu. koreha komyunike-ta "
    "mataha debaisuha-dowheade kanntannni seltuteisurukotogadekimasu.";

constexpr std::string_view kHelp_burst_mode_select =
    "Burst Mode Select- Selects the mode for the Burst Mode functionality. If Burst is enabled "
    "the Field Device will generate HART messages on the Link without individual requests from "
    "the Host."
    "|fr|Sélection de mode rafale- Sélection du mode rafale. Si le mode rafale est activé, "
    "l'instrument transmettra sur la liaison des messages HART sans y être invité par l'hôte."
    "|de|Burst-Betriebsart- aktiviert die Burst-Betriebsart. Bei aktivierter Burst-Betriebsart "
    "sendet das Feldgerät HART Informationen aus, ohne Anforderung vom Abfragemedium."
    "|kt|ba-sutomo-do senntaku - ba-sutomo-do kinouno senntakumo-dodesu. "
    "ba-sutowosenntakusitabaai rinnkusaretahosutoga youkyuusinakutemo fwi-rudodebaisuha "
    ".b.HART.e.no meltuse-ziwo sousinnsimasu.";

constexpr std::string_view kHelp_burst_command_number =
    "Burst Option- Selects the variable(s) that will be Bursted if Burst Mode is enabled."
    "|fr|Option de mode rafale- Choix de la ou des variables dont la valeur sera transmise en "
    "mode rafale si celui-ci est activé."
    "|de|Burst-Option- Auswahl der Variable(n), die bei aktivierter Burst-Betriebsart "
    "ausgesendet werden."
    "|kt|ba-suto opusyonn - ba-sutomo-doga .b.On.e.ninaltuteirutokini ba-sutosyuturyokuno "
    "opusyonnwo senntakudekimasu.";

// The four transmitter_variable_code helps differ only in the ordinal word. All four variables
// index the same "transmitter_variables" array.
constexpr std::string_view kHelp_transmitter_variable_code_1 =
    "Index into Dynamic Variables Array- Is the first an array of addresses, whose value is "
    "identified by the Field Device Variable Code."
    "|fr|Index de groupe de variables dynamiques- La première d'un groupe d'adresses, dont la "
    "valeur est fournie par le code de variable d'instrument."
    "|de|Index in Aufstellung dynamischer Variablen- die erste in einer Aufstellung von "
    "Adressen, deren Wert durch den Variablen Code erkannt wird.";

constexpr std::string_view kHelp_transmitter_variable_code_2 =
    "Index into Dynamic Variables Array- Is the second of an array of addresses, whose value "
    "identified by the Field Device Variable Code."
    "|fr|Index de groupe de variables dynamiques- La deuxième d'un groupe d'adresses, dont la "
    "valeur est fournie par le code de variable d'instrument."
    "|de|Index in Aufstellung dynamischer Variablen- die zweite in einer Aufstellung von "
    "Adressen, deren Wert durch den Variablen Code erkannt wird.";

constexpr std::string_view kHelp_transmitter_variable_code_3 =
    "Index into Dynamic Variables Array- Is the third of an array of addresses, whose value "
    "identified by the Field Device Variable Code."
    "|fr|Index de groupe de variables dynamiques- La troisième d'un groupe d'adresses, dont la "
    "valeur est fournie par le code de variable d'instrument."
    "|de|Index in Aufstellung dynamischer Variablen- die dritte in einer Aufstellung von "
    "Adressen, deren Wert durch den Variablen Code erkannt wird.";

constexpr std::string_view kHelp_transmitter_variable_code_4 =
    "Index into Dynamic Variables Array- Is the fourth of an array of addresses, whose value "
    "identified by the Field Device Variable Code."
    "|fr|Index de groupe de variables dynamiques- La quatrième d'un groupe d'adresses, dont la "
    "valeur est fournie par le code de variable d'instrument."
    "|de|Index in Aufstellung dynamischer Variablen- die vierte in einer Aufstellung von "
    "Adressen, deren Wert durch den Variablen Code erkannt wird.";

// ---------------------------------------------------------------- entries
constexpr Entry kResponseCodeEntries[] = {
    {0, "Success|fr|Succès|de|Erfolg|kt|seikou"},
};

// The burst options offered (there is no option 0).
constexpr Entry kBurstCommandNumberEntries[] = {
    {1,
         "PV|fr|Variable principale|de|Hauptvariable|kt|.b.PV.e.",
         "Primary Variable|fr|Variable primaire|de|Hauptvariable|kt|itizihennsuu"},
    {2,
         "% range/current|fr|% échelle & courant|de|% Meßspanne/Strom|kt|% rennzi/dennryuu",
         "Percent of Range of the Primary Variable and Analog Output 1 Current"
         "|fr|Pourcentage d'étendue de mesure de la variable primaire et courant de la sortie "
         "analogique 1."
         "|de|Prozent der Meßspanne der Hauptvariablen und Strom Analogausgang 1"
         "|kt|itizihennsuuno rennzino pa-senntooyobi anarogusyuturyoku 1 dennryuu"},
    {3,
         "Process vars/crnt"
         "|fr|Var proc/courant"
         "|de|Proz.variab/Strom"
         "|kt|purosesu bariaburu/dennryuu",
         "All Dynamic Process Variables and Analog Output 1 Current"
         "|fr|Toutes les variables de procédé dynamiques et courant de la sortie analogique 1."
         "|de|Alle dynamischen Prozeßvariablen und Strom Analogausg. 1"
         "|kt|subeteno dainamiltuku purosesu bariaburuoyobi anarogusyuturyoku 1 dennryuu."},
};

// The code values whose texts write_protect and burst_mode_select borrow from
// their code tables.
constexpr std::array<std::int32_t, 6> kBorrowedCodes = {0, 1, 250, 251, 252, 253};

// The single enum text of device_type, shown for code kDeviceTypeCode (52).
constexpr std::string_view kDeviceTypeName = "NivomarS";

}  // namespace

namespace {

// One entry per code, each description read from the code table's own entry.
void AddBorrowedCodes(const Kernel& k, Var& Obj, std::string_view carrier) {
    // Adds one entry per value, in array order 0, 1, 250, 251, 252, 253. Both callers set the enum
    // head with EnumHead(Obj, 1, 253) beforehand; the 253 there is the last value of
    // kBorrowedCodes.
    for (std::int32_t code : kBorrowedCodes) AddBorrowedEntry(k, Obj, code, carrier);
}

}  // namespace

// ---------------------------------------------------------------- user texts

Var VarAttrs_tag(Kernel k, Model cm, Var& Obj) {
    // Help and Label come first here. response_code and the index variables further down skip one
    // or both of these calls.
    Help(Obj, kHelp_tag);
    Label(Obj, kLabel_tag);
    // The user texts use class DEVICE. Among the identity values of the command 0 reply,
    // device_id, manufacturer_id, device_type, universal_revision, transmitter_revision and
    // request_preambles use HART, while software_revision and hardware_revision stay DEVICE.
    Classes(k, cm, Obj, {VariableClass::DEVICE});
    // Packed-ASCII text of length 8. message uses 32 and descriptor 16.
    TypeText(Obj, TypeCode::PACKED_ASCII, 8);
    // Of all the variables in this file, only tag, message, descriptor and date attach
    // rules::WriteLockRule. These are the texts written by commands 17 and 18; polling_address and
    // final_assembly_number, written by commands 6 and 19, do not attach it.
    rules::WriteLockRule(k, cm, Obj);
    return Obj;
}
// QRV_HART_VARIABLE in hart.h declares each attribute procedure together with a validity
// procedure, so this function must exist even though it only returns Obj as received.
Var VarValidity_tag(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_message(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_message);
    Label(Obj, kLabel_message);
    Classes(k, cm, Obj, {VariableClass::DEVICE});
    TypeText(Obj, TypeCode::PACKED_ASCII, 32);
    // The same write-lock rule as tag, needed because command 17 writes this text.
    rules::WriteLockRule(k, cm, Obj);
    return Obj;
}
Var VarValidity_message(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_descriptor(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_descriptor);
    Label(Obj, kLabel_descriptor);
    Classes(k, cm, Obj, {VariableClass::DEVICE});
    // Packed-ASCII text of length 16.
    TypeText(Obj, TypeCode::PACKED_ASCII, 16);
    rules::WriteLockRule(k, cm, Obj);
    return Obj;
}
Var VarValidity_descriptor(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_date(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_date);
    Label(Obj, kLabel_date);
    Classes(k, cm, Obj, {VariableClass::DEVICE});
    // Typed as DATE with length 3, not as packed-ASCII text like the other three user texts.
    TypeText(Obj, TypeCode::DATE, 3);
    rules::WriteLockRule(k, cm, Obj);
    return Obj;
}
// Returns Obj as received, like every validity procedure in this file.
Var VarValidity_date(Kernel, Model, Var& Obj) { return Obj; }

// ---------------------------------------------------------------- identity

Var VarAttrs_final_assembly_number(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_final_assembly_number);
    Label(Obj, kLabel_final_assembly_number);
    Classes(k, cm, Obj, {VariableClass::DEVICE});
    // Three-byte unsigned value. lim(16777215) equals 2^24 − 1, the largest value three bytes can
    // hold, so this bound excludes nothing the type could store.
    TypeUnsigned(Obj, 3);
    MaxValue(Obj, lim(16777215));
    // The width 8 in "8u" matches the eight digits of the largest value, 16777215.
    EditFormat(Obj, "8u");
    return Obj;
}
Var VarValidity_final_assembly_number(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_device_id(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_device_id);
    Label(Obj, kLabel_device_id);
    // Read-only handling, in line with a value that comes only from the identity replies of
    // commands 0 and 11.
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::HART});
    // Also three bytes, but unlike final_assembly_number no MaxValue or edit format is set.
    TypeUnsigned(Obj, 3);
    return Obj;
}
Var VarValidity_device_id(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_manufacturer_id(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_manufacturer_id);
    Label(Obj, kLabel_manufacturer_id);
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::HART});
    // One-byte enum headed by kManufacturerCode (17). That is also the only code given an entry;
    // no other code receives one here.
    EnumHead(Obj, 1, kManufacturerCode);
    // The text for code 17 is copied from the company_identification_code table.
    // VarAttrs_private_label_distributor makes the same call, so both variables show identical
    // text for that code.
    AddBorrowedEntry(k, Obj, kManufacturerCode, carriers::company_identification_code);
    return Obj;
}
Var VarValidity_manufacturer_id(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_device_type(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_device_type);
    Label(Obj, kLabel_device_type);
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::HART});
    // Unlike manufacturer_id, the single entry is given inline through TypeEnum with the local
    // kDeviceTypeName, not borrowed from a code table. In every enum call here the third argument
    // equals the largest listed code: 52 here, 3 for burst_command_number, 0 for response_code.
    TypeEnum(Obj, 1, kDeviceTypeCode, {{kDeviceTypeCode, kDeviceTypeName}});
    // The post-read action is referenced only by its name string, so this string must match that
    // action's name exactly.
    PostReadActions(Obj, {"post_read_device_type"});
    return Obj;
}
Var VarValidity_device_type(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_universal_revision(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_universal_revision);
    Label(Obj, kLabel_universal_revision);
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::HART});
    TypeUnsigned(Obj, 1);
    // Capped at 253, so the values 254 and 255 of the one-byte range are not accepted.
    // software_revision uses the same cap.
    MaxValue(Obj, lim(253));
    return Obj;
}
Var VarValidity_universal_revision(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_software_revision(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_software_revision);
    Label(Obj, kLabel_software_revision);
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE});
    TypeUnsigned(Obj, 1);
    // The same 253 cap as universal_revision.
    MaxValue(Obj, lim(253));
    return Obj;
}
Var VarValidity_software_revision(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_hardware_revision(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_hardware_revision);
    Label(Obj, kLabel_hardware_revision);
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE});
    TypeUnsigned(Obj, 1);
    // No bound is set, unlike the universal and software revisions.
    return Obj;
}
Var VarValidity_hardware_revision(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_transmitter_revision(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_transmitter_revision);
    Label(Obj, kLabel_transmitter_revision);
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::HART});
    TypeUnsigned(Obj, 1);
    // Together with the next line, the minimum and maximum are both 21, so 21 is the only accepted
    // value.
    MinValue(Obj, lim(21));
    MaxValue(Obj, lim(21));
    return Obj;
}
Var VarValidity_transmitter_revision(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_request_preambles(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_request_preambles);
    Label(Obj, kLabel_request_preambles);
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::HART});
    TypeUnsigned(Obj, 1);
    // The accepted range is 2 to 20; for example, 1 and 21 both fall outside it.
    MinValue(Obj, lim(2));
    MaxValue(Obj, lim(20));
    return Obj;
}
Var VarValidity_request_preambles(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_private_label_distributor(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_private_label_distributor);
    Label(Obj, kLabel_private_label_distributor);
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE});
    // The same enum head and borrowed entry as manufacturer_id, so this variable is also limited
    // to the single code 17.
    EnumHead(Obj, 1, kManufacturerCode);
    AddBorrowedEntry(k, Obj, kManufacturerCode, carriers::company_identification_code);
    return Obj;
}
Var VarValidity_private_label_distributor(Kernel, Model, Var& Obj) { return Obj; }

// ---------------------------------------------------------------- communication settings

Var VarAttrs_response_preambles(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_response_preambles);
    Label(Obj, kLabel_response_preambles);
    Classes(k, cm, Obj, {VariableClass::HART});
    // One-byte value with no bounds, unlike request_preambles with its range of 2 to 20.
    TypeUnsigned(Obj, 1);
    // Writable, whereas request_preambles is read-only.
    HandlingWrite(k, cm, Obj);
    return Obj;
}
Var VarValidity_response_preambles(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_polling_address(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_polling_address);
    Label(Obj, kLabel_polling_address);
    // Writable; command 6 sends it and receives it back.
    HandlingWrite(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::HART});
    TypeUnsigned(Obj, 1);
    // As a one-byte unsigned with maximum 15, the accepted addresses are 0 to 15.
    MaxValue(Obj, lim(15));
    return Obj;
}
Var VarValidity_polling_address(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_burst_mode_select(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_burst_mode_select);
    Label(Obj, kLabel_burst_mode_select);
    Classes(k, cm, Obj, {VariableClass::HART});
    HandlingWrite(k, cm, Obj);
    // The head value 253 is the last value of kBorrowedCodes, which AddBorrowedCodes appends next.
    EnumHead(Obj, 1, 253);
    // The six entry texts come from the burst_mode_control_code table.
    AddBorrowedCodes(k, Obj, carriers::burst_mode_control_code);
    return Obj;
}
Var VarValidity_burst_mode_select(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_burst_command_number(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_burst_command_number);
    Label(Obj, kLabel_burst_command_number);
    Classes(k, cm, Obj, {VariableClass::HART});
    // The three codes are 1, 2 and 3; the entry list defines no option 0.
    TypeEnum(Obj, 1, 3, kBurstCommandNumberEntries);
    HandlingWrite(k, cm, Obj);
    return Obj;
}
Var VarValidity_burst_command_number(Kernel, Model, Var& Obj) { return Obj; }

// ---------------------------------------------------------------- status of a command

Var VarAttrs_response_code(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_response_code);
    // Classed LOCAL and DIAGNOSTIC. No Label and no handling call are set for this variable.
    Classes(k, cm, Obj, {VariableClass::LOCAL, VariableClass::DIAGNOSTIC});
    // kResponseCodeEntries gives a text only for code 0.
    TypeEnum(Obj, 1, 0, kResponseCodeEntries);
    return Obj;
}
Var VarValidity_response_code(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_write_protect(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_write_protect);
    Label(Obj, kLabel_write_protect);
    // Read-only here. Command 15 carries this value in its reply.
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE});
    // The same enum head and six borrowed codes as burst_mode_select, but the texts come from the
    // write_protect_code table.
    EnumHead(Obj, 1, 253);
    AddBorrowedCodes(k, Obj, carriers::write_protect_code);
    return Obj;
}
Var VarValidity_write_protect(Kernel, Model, Var& Obj) { return Obj; }

// ---------------------------------------------------------------- index variables

Var VarAttrs_transmitter_variable_code_1(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_transmitter_variable_code_1);
    // One-byte index into "transmitter_variables". Codes 2 to 4 use the same array and size, so
    // all four select from one set.
    TypeIndex(k, Obj, 1, "transmitter_variables");
    // LOCAL class with no Label, handling or bounds. The valid range comes from the indexed array
    // alone.
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    return Obj;
}
Var VarValidity_transmitter_variable_code_1(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_transmitter_variable_code_2(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_transmitter_variable_code_2);
    // Identical to code 1 apart from its help text.
    TypeIndex(k, Obj, 1, "transmitter_variables");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    return Obj;
}
Var VarValidity_transmitter_variable_code_2(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_transmitter_variable_code_3(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_transmitter_variable_code_3);
    TypeIndex(k, Obj, 1, "transmitter_variables");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    return Obj;
}
Var VarValidity_transmitter_variable_code_3(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_transmitter_variable_code_4(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kHelp_transmitter_variable_code_4);
    TypeIndex(k, Obj, 1, "transmitter_variables");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    return Obj;
}
Var VarValidity_transmitter_variable_code_4(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_variable_array_index_1(Kernel k, Model cm, Var& Obj) {
    Label(Obj, kLabel_variable_array_index_1);
    // Two-byte integer, not an index type, so unlike variable_array_index_dynamic it is tied to no
    // array.
    TypeInteger(Obj, 2);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    return Obj;
}
Var VarValidity_variable_array_index_1(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_variable_array_index_dynamic(Kernel k, Model cm, Var& Obj) {
    Label(Obj, kLabel_variable_array_index_dynamic);
    // Two-byte index into "variable_array_val_dynamic", so its range follows that array rather
    // than a bound set here.
    TypeIndex(k, Obj, 2, "variable_array_val_dynamic");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    return Obj;
}
Var VarValidity_variable_array_index_dynamic(Kernel, Model, Var& Obj) { return Obj; }

}  // namespace items::hart
