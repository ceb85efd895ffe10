#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "methods/bodies/bodies.h"

namespace methods {
namespace {

// One row of the host's unit conversion table: a value in the row's unit is
// (the value in the base unit of its quantity + offset) x factor. The codes are
// this table's own numbering (0 to 99), not unit codes of the unit selectors.
struct ConversionRow {
    std::int32_t code;
    std::string_view text;
    double factor;
    double offset;
};

// The rows in the order they are added: ascending code, except that m³/s (64), the
// base unit of the volume flows, follows m³/min (33). Each text is a multi-language
// text with one English section; the base unit of a quantity has factor 1 and
// offset 0.
constexpr ConversionRow kConversionRows[] = {
    // Temperature (base °C)
    {0, "|en|°C", 1, 0},
    {1, "|en|°F", 1.8, 17.7778},
    {2, "|en|K", 1, 273.15},
    {3, "|en|R", 1.8, 273.15},

    // Pressure (base Pa)
    {4, "|en|bar", 0.00001, 0},
    {5, "|en|mbar", 0.01, 0},
    {6, "|en|mmH2O", 0.101973, 0},
    {7, "|en|mH2O", 0.000101973, 0},
    {8, "|en|ftH2O", 0.00033456, 0},
    {9, "|en|inH2O", 0.00401477, 0},
    {10, "|en|Pa", 1, 0},
    {11, "|en|hPa", 0.01, 0},
    {12, "|en|kPa", 0.001, 0},
    {13, "|en|MPa", 0.000001, 0},
    {14, "|en|psi", 0.000145033, 0},
    {15, "|en|mmHg", 0.0075006, 0},
    {16, "|en|inHg", 0.0002953, 0},
    {17, "|en|Torr", 0.0075006, 0},
    {18, "|en|g/cm²", 0.0101973, 0},
    {19, "|en|kg/cm²", 0.0000101973, 0},
    {20, "|en|lb/ft²", 0.0208854, 0},
    {21, "|en|atm", 0.00000986927, 0},
    {22, "|en|gf/cm²", 0.0101972, 0},
    {23, "|en|kgf/cm²", 0.0000101972, 0},

    // Area (base m²)
    {24, "|en|mm²", 1000000, 0},
    {25, "|en|cm²", 10000, 0},
    {26, "|en|dm²", 100, 0},
    {27, "|en|m²", 1, 0},
    {28, "|en|ft²", 10.7639, 0},
    {29, "|en|in²", 1550, 0},

    // Volume flow (base m³/s)
    {30, "|en|dm³/s", 1000, 0},
    {31, "|en|dm³/min", 60000, 0},
    {32, "|en|dm³/h", 3600000, 0},
    {33, "|en|m³/min", 60, 0},
    {64, "|en|m³/s", 1, 0},
    {34, "|en|m³/h", 3600, 0},
    {35, "|en|m³/day", 86400, 0},
    {36, "|en|l/s", 1000, 0},
    {37, "|en|l/min", 60000, 0},
    {38, "|en|l/h", 3600000, 0},
    {39, "|en|hl/s", 10, 0},
    {40, "|en|hl/min", 600, 0},
    {41, "|en|hl/h", 36000, 0},
    {42, "|en|hl/day", 864000, 0},
    {43, "|en|ft³/s", 35.3147, 0},
    {44, "|en|ft³/min", 2118.88, 0},
    {45, "|en|ft³/h", 127133, 0},
    {46, "|en|ft³/day", 3051190, 0},
    {47, "|en|ACFS", 35.3147, 0},
    {48, "|en|ACFM", 2118.88, 0},
    {49, "|en|ACFH", 127133, 0},
    {50, "|en|ACFD", 3051190, 0},
    {51, "|en|ozf/s", 33814, 0},
    {52, "|en|ozf/min", 2028840, 0},
    {53, "|en|USgal/s", 264.172, 0},
    {54, "|en|USgal/min", 15850.3, 0},
    {55, "|en|USgal/h", 951019, 0},
    {56, "|en|USgal/day", 22824500, 0},
    {57, "|en|ImpGl/s", 219.969, 0},
    {58, "|en|ImpGl/min", 13198.2, 0},
    {59, "|en|ImpGl/h", 791889, 0},
    {60, "|en|bbl/s", 6.28981, 0},
    {61, "|en|bbl/min", 377.389, 0},
    {62, "|en|bbl/h", 22643.3, 0},
    {63, "|en|bbl/d", 543440, 0},

    // Mass flow (base kg/s)
    {65, "|en|g/s", 1000, 0},
    {66, "|en|kg/s", 1, 0},
    {67, "|en|kg/min", 60, 0},
    {68, "|en|kg/h", 3600, 0},
    {69, "|en|t/s", 0.001, 0},
    {70, "|en|t/min", 0.06, 0},
    {71, "|en|t/h", 3.6, 0},
    {72, "|en|t/d", 86.4, 0},
    {73, "|en|oz/s", 35.274, 0},
    {74, "|en|oz/min", 2116.44, 0},
    {75, "|en|lb/s", 2.20462, 0},
    {76, "|en|lb/min", 132.277, 0},
    {77, "|en|lb/h", 7936.64, 0},
    {78, "|en|ton/s", 0.000984206, 0},
    {79, "|en|ton/min", 0.0590524, 0},
    {80, "|en|ton/h", 3.54314, 0},
    {81, "|en|ton/d", 85.0354, 0},

    // Mass (base kg)
    {82, "|en|g", 1000, 0},
    {83, "|en|kg", 1, 0},
    {84, "|en|t", 0.001, 0},
    {85, "|en|oz", 35.274, 0},
    {86, "|en|lb", 2.20462, 0},
    {87, "|en|ton", 0.000984206, 0},

    // Density (base kg/m³)
    {88, "|en|kg/m³", 1, 0},
    {89, "|en|g/cm³", 0.001, 0},
    {90, "|en|kg/dm³", 0.001, 0},
    {91, "|en|US lb/in³", 0.0000361273, 0},
    {92, "|en|US lb/ft³", 0.062428, 0},

    // Length (base m)
    {93, "|en|mm", 1000, 0},
    {94, "|en|cm", 100, 0},
    {95, "|en|dm", 10, 0},
    {96, "|en|m", 1, 0},
    {97, "|en|inch", 39.3701, 0},
    {98, "|en|in", 39.3701, 0},
    {99, "|en|ft", 3.28084, 0},
};
static_assert(std::size(kConversionRows) == 100);

}  // namespace

// Fills the host's unit conversion table, one AddUnit per row; the extra text of
// every row is "". The host keeps what it was given: the body clears nothing.
QRV_BODY(__QRV__init_unit_table) {
    r.start();
    for (const ConversionRow& row : kConversionRows)
        r.AddUnit(row.code, row.factor, row.offset, std::string(row.text), "");
}

namespace {
constexpr BodyEntry kBodies[] = {
    QRV_BODY_ENTRY(__QRV__init_unit_table),
};
}  // namespace

std::span<const BodyEntry> unitTableBodies() { return kBodies; }

}  // namespace methods
