// The platform layer: values keep their type, empty pointers raise instead of
// crashing, the registration store round-trips, keyed collections and icons.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "plat/platform.h"

namespace {

using plat::Variant;
using plat::VarType;

TEST(Variant, KeepsItsAutomationType) {
    EXPECT_EQ(Variant::integer(15).type(), VarType::Integer);
    EXPECT_EQ(Variant::long_(15).type(), VarType::Long);
    EXPECT_EQ(Variant::dbl(15).type(), VarType::Double);
    EXPECT_FALSE(Variant::integer(15) == Variant::dbl(15));
    EXPECT_EQ(Variant::boolean(true).integral(), -1);
    EXPECT_EQ(Variant::boolean(false).integral(), 0);
    EXPECT_EQ(Variant::long_(80573).asLong(), 80573);
    EXPECT_THROW(Variant::long_(1).asInteger(), plat::Error);
}

TEST(Variant, NumericConversionAsAutomationDoesIt) {
    EXPECT_EQ(Variant().toDouble(), 0.0);
    EXPECT_EQ(Variant::string(" 12.5 ").toDouble(), 12.5);
    EXPECT_EQ(Variant::byte(200).toDouble(), 200.0);
    try {
        Variant::string("abc").toDouble();
        FAIL();
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.code(), plat::hr::TYPE_MISMATCH);
    }
    // Text counts only when it reads as a finite number.
    for (const char* text : {"", "  ", "nan", "-nan", "NaN", "inf", "-inf", " Infinity ", "1e999", "12abc"}) {
        try {
            Variant::string(text).toDouble();
            ADD_FAILURE() << '"' << text << "\" was taken as a number";
        } catch (const plat::Error& e) {
            EXPECT_EQ(e.code(), plat::hr::TYPE_MISMATCH) << text;
        }
    }
    EXPECT_EQ(Variant::string("-1e-3").toDouble(), -0.001);
    EXPECT_THROW(Variant::null().toDouble(), plat::Error);
    EXPECT_FALSE(Variant::null().numeric().has_value());
    EXPECT_EQ(Variant::dbl(0.1).toText(), "0.1");
    EXPECT_EQ(Variant::integer(-7).toText(), "-7");
}

struct Thing : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("11111111-2222-3333-4444-555555555555");
    virtual int value() = 0;
};
struct Other : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("11111111-2222-3333-4444-666666666666");
};
int gAlive = 0;
struct ThingImpl final : plat::Object<Thing> {
    ThingImpl() { ++gAlive; }
    ~ThingImpl() override { --gAlive; }
    int value() override { return 42; }
};

TEST(Ptr, EmptyPointerRaisesInsteadOfCrashing) {
    plat::Ptr<Thing> none;
    try {
        none->value();
        FAIL();
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.code(), plat::hr::OBJECT_NOT_SET);
    }
    EXPECT_THROW(none.query<plat::IUnknown>(), plat::Error);
    EXPECT_FALSE(none.tryQuery<plat::IUnknown>());
}

TEST(Ptr, ReferenceCountingAndInterfaceQueries) {
    {
        auto t = plat::makeObject<ThingImpl, Thing>();
        EXPECT_EQ(gAlive, 1);
        auto u = t.query<plat::IUnknown>();
        auto copy = t;
        EXPECT_EQ(copy->value(), 42);
        EXPECT_TRUE(plat::sameObject(t.get(), u.get()));
        EXPECT_THROW(t.query<Other>(), plat::Error);
        EXPECT_FALSE(t.tryQuery<Other>());
    }
    EXPECT_EQ(gAlive, 0);
}

TEST(Guid, ParsesAndPrintsTheRegistryForm) {
    constexpr auto g = plat::Guid::parse("{6A1C2F40-5D3E-4B7A-9C21-7E5B0D3A4101}");
    EXPECT_EQ(g.toString(), "{6A1C2F40-5D3E-4B7A-9C21-7E5B0D3A4101}");
    EXPECT_EQ(g.bytes()[0], 0x40);  // first field little-endian
    EXPECT_EQ(g.bytes()[15], 0x01);
    EXPECT_THROW(plat::Guid::parse("6A1C2F40-5D3E-4B7A-9C21"), const char*);
}

TEST(RegistrationStore, RoundTripsAndRemovesTrees) {
    auto path = std::filesystem::temp_directory_path() / ("qrv_store_test_" + std::to_string(::getpid()));
    std::filesystem::remove(path);
    {
        plat::RegistrationStore s(path.string());
        s.set("CLSID\\{X}", "", "Thing");
        s.set("CLSID\\{X}\\InprocServer32", "ThreadingModel", "Apartment");
        s.set("CLSID\\{XY}", "", "kept: a sibling with a longer name");
        s.set("Odd", "tab\tname", "line\nbreak\\");
        s.save();
    }
    {
        plat::RegistrationStore s(path.string());
        EXPECT_EQ(s.get("CLSID\\{X}\\InprocServer32", "ThreadingModel"), "Apartment");
        EXPECT_EQ(s.get("Odd", "tab\tname"), "line\nbreak\\");
        s.removeTree("CLSID\\{X}");
        EXPECT_FALSE(s.hasKey("CLSID\\{X}"));
        EXPECT_FALSE(s.hasKey("CLSID\\{X}\\InprocServer32"));
        EXPECT_TRUE(s.hasKey("CLSID\\{XY}"));
    }
    std::filesystem::remove(path);
}

TEST(RegistrationStore, RejectsPathsThatAreNotAbsoluteFiles) {
    EXPECT_THROW(plat::RegistrationStore("relative/store"), plat::Error);
    EXPECT_THROW(plat::RegistrationStore(std::filesystem::temp_directory_path().string()), plat::Error);
    EXPECT_THROW(plat::RegistrationStore("/no/such/directory/store"), plat::Error);
}

TEST(KeyedCollection, AddressesByPositionAndKey) {
    auto c = plat::newKeyedCollection();
    EXPECT_EQ(c->Count(), 0);
    c->Add(Variant::integer(1), std::nullopt);
    c->Add(Variant::string("two"), std::string("k2"));
    EXPECT_EQ(c->Count(), 2);
    EXPECT_TRUE(c->Item(Variant::long_(2)) == Variant::string("two"));
    EXPECT_TRUE(c->Item(Variant::string("k2")) == Variant::string("two"));
    EXPECT_THROW(c->Item(Variant::long_(3)), plat::Error);
    EXPECT_THROW(c->Add(Variant(), std::string("k2")), plat::Error);
    c->Remove(Variant::long_(1));
    EXPECT_EQ(c->Count(), 1);
}

TEST(Icon, RejectsBytesThatAreNoIcon) {
    std::vector<std::uint8_t> junk(100, 0xAB);
    EXPECT_THROW(plat::loadIconPicture(junk), plat::Error);
    EXPECT_THROW(plat::loadIconPicture({}), plat::Error);
}

TEST(VersionBlock, SerializesAndParses) {
    plat::VersionBlock b;
    b.fileVersion[0] = 1;
    b.strings = {{"A", "x"}, {"Empty", ""}};
    auto bytes = b.serialize();
    auto back = plat::VersionBlock::parse(bytes);
    ASSERT_NE(back.find("Empty"), nullptr);
    EXPECT_EQ(*back.find("Empty"), "");
    EXPECT_EQ(back.fileVersion[0], 1);
    bytes.resize(bytes.size() - 1);
    EXPECT_THROW(plat::VersionBlock::parse(bytes), plat::Error);
}

}  // namespace
