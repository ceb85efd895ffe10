// Version blocks, icon pictures and the keyed collection.
#include <algorithm>

#include "plat/platform.h"

namespace plat {

// ---------------------------------------------------------------- version block
namespace {
// Every serialized block starts with these four bytes, and parse rejects input that does not begin
// with them.
constexpr char kVersionMagic[4] = {'V', 'B', 'L', 'K'};

// Appends little-endian integers. str writes a 32-bit length and then the raw bytes, with no
// terminator.
struct Writer {
    std::vector<std::uint8_t> out;
    void u16(std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    void str(const std::string& s) {
        u32(static_cast<std::uint32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
};

// Reads, from pos onward, the layout Writer produces. Every read calls need first, so reading past
// the end raises E_INVALIDARG instead of touching memory outside in.
struct Reader {
    std::span<const std::uint8_t> in;
    std::size_t pos = 0;
    void need(std::size_t n) const {
        // pos never exceeds in.size(), so the subtraction cannot wrap. A length field larger than
        // the bytes left fails here, before any string is allocated.
        if (in.size() - pos < n) raise(hr::E_INVALIDARG, "plat.VersionBlock", "Truncated version block");
    }
    std::uint16_t u16() {
        need(2);
        std::uint16_t v = static_cast<std::uint16_t>(in[pos] | (in[pos + 1] << 8));
        pos += 2;
        return v;
    }
    std::uint32_t u32() {
        std::uint32_t lo = u16();
        return lo | (static_cast<std::uint32_t>(u16()) << 16);
    }
    std::string str() {
        std::uint32_t n = u32();
        need(n);
        std::string s(reinterpret_cast<const char*>(in.data() + pos), n);
        pos += n;
        return s;
    }
};
}  // namespace

// The layout is: magic, file and product version words, fileOs, fileType and fileFlags as 32-bit
// values, language and codePage as 16-bit values, then the pair count and each key and value as
// length-prefixed text. parse reads the fields back in exactly this order.
std::vector<std::uint8_t> VersionBlock::serialize() const {
    Writer w;
    w.out.assign(kVersionMagic, kVersionMagic + 4);
    for (auto v : fileVersion) w.u16(v);
    for (auto v : productVersion) w.u16(v);
    w.u32(fileOs);
    w.u32(fileType);
    w.u32(fileFlags);
    w.u16(language);
    w.u16(codePage);
    w.u32(static_cast<std::uint32_t>(strings.size()));
    for (auto& [k, v] : strings) {
        w.str(k);
        w.str(v);
    }
    return w.out;
}

VersionBlock VersionBlock::parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || !std::equal(kVersionMagic, kVersionMagic + 4, bytes.begin()))
        raise(hr::E_INVALIDARG, "plat.VersionBlock", "Not a version block");
    // Starts after the magic, which is already checked.
    Reader r{bytes, 4};
    VersionBlock b;
    for (auto& v : b.fileVersion) v = r.u16();
    for (auto& v : b.productVersion) v = r.u16();
    b.fileOs = r.u32();
    b.fileType = r.u32();
    b.fileFlags = r.u32();
    b.language = r.u16();
    b.codePage = r.u16();
    std::uint32_t n = r.u32();
    for (std::uint32_t i = 0; i < n; ++i) {
        // The key is read in a statement of its own because the evaluation order of emplace_back's
        // arguments is unspecified. Reading both inside the call could swap key and value.
        std::string k = r.str();
        b.strings.emplace_back(std::move(k), r.str());
    }
    return b;
}

// A linear search where the first match wins when a key repeats. The pointer stays valid until
// strings changes.
const std::string* VersionBlock::find(std::string_view key) const {
    for (auto& [k, v] : strings)
        if (k == key) return &v;
    return nullptr;
}

// ---------------------------------------------------------------- pictures
namespace {
// Holds top-down rows of RGB triplets and one transparency flag per pixel. Pixels and Transparency
// return copies.
class IconPicture final : public Object<IPicture> {
public:
    IconPicture(std::int32_t w, std::int32_t h, std::vector<std::uint8_t> rgb, std::vector<bool> clear)
        : w_(w), h_(h), rgb_(std::move(rgb)), clear_(std::move(clear)) {}
    std::int16_t Type() override { return kTypeIcon; }
    std::int32_t Width() override { return w_; }
    std::int32_t Height() override { return h_; }
    std::int32_t BitsPerPixel() override { return 24; }
    std::vector<std::uint8_t> Pixels() override { return rgb_; }
    std::vector<bool> Transparency() override { return clear_; }

private:
    std::int32_t w_, h_;
    std::vector<std::uint8_t> rgb_;
    std::vector<bool> clear_;
};

// Reads four bytes from at with no bounds check, so callers check the sizes first. The top byte is
// shifted as uint32 because shifting an int by 24 could overflow.
std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
[[noreturn]] void badIcon(const char* why) { raise(hr::E_INVALIDARG, "plat.loadIconPicture", why); }
}  // namespace

// Expects an icon file with one 24-bit image. The 6-byte header plus one 16-byte directory entry
// make the 22 bytes, and the image needs at least a 40-byte bitmap header.
Ptr<IPicture> loadIconPicture(std::span<const std::uint8_t> f) {
    if (f.size() < 22 + 40) badIcon("Icon data too short");
    // The header words must be reserved 0, type 1 for an icon, and an image count of 1.
    if (le16(f, 0) != 0 || le16(f, 2) != 1 || le16(f, 4) != 1) badIcon("Not a single-image icon");
    // The directory entry holds the image byte size at 14 and the image offset at 18.
    std::size_t offset = le32(f, 18);
    std::size_t size = le32(f, 14);
    // offset is checked first, so f.size() - offset cannot wrap. Images that run past the end of
    // the file are rejected.
    if (offset > f.size() || size > f.size() - offset || size < 40) badIcon("Icon image out of range");
    auto img = f.subspan(offset, size);
    // The header size must be 40 and the bit count 24. Other depths and header versions are
    // refused.
    if (le32(img, 0) != 40 || le16(img, 14) != 24) badIcon("Only 24-bit icon images are supported");
    std::int32_t w = static_cast<std::int32_t>(le32(img, 4));
    std::int32_t h2 = static_cast<std::int32_t>(le32(img, 8));
    // The stored height counts colour rows and mask rows together, so it must be even: 32 means an
    // image 16 pixels high. Negative heights are refused, and the 256 limits bound every later
    // size product.
    if (w <= 0 || w > 256 || h2 <= 0 || h2 % 2 != 0 || h2 / 2 > 256) badIcon("Bad icon dimensions");
    std::int32_t h = h2 / 2;
    // Rows are padded to 4 bytes. Width 10 gives 30 colour bytes padded to 32, and a 2-byte mask
    // row padded to 4. For 16 by 16, need is 40 + 48*16 + 4*16 = 872.
    std::size_t xorStride = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
    std::size_t andStride = (static_cast<std::size_t>(w) + 31) / 32 * 4;
    std::size_t need = 40 + xorStride * h + andStride * h;
    if (img.size() < need) badIcon("Icon image truncated");
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
    std::vector<bool> clear(static_cast<std::size_t>(w) * h);
    for (std::int32_t y = 0; y < h; ++y) {
        std::size_t srcRow = static_cast<std::size_t>(h - 1 - y);  // rows are stored bottom-up
        const std::uint8_t* px = img.data() + 40 + srcRow * xorStride;
        const std::uint8_t* mask = img.data() + 40 + xorStride * h + srcRow * andStride;
        for (std::int32_t x = 0; x < w; ++x) {
            std::size_t d = (static_cast<std::size_t>(y) * w + x) * 3;
            // Source pixels are stored as BGR and are swapped to RGB here.
            rgb[d + 0] = px[x * 3 + 2];
            rgb[d + 1] = px[x * 3 + 1];
            rgb[d + 2] = px[x * 3 + 0];
            // Mask bits run most significant first, so pixel 0 is bit 7 of byte 0. A set bit marks
            // the pixel transparent.
            clear[static_cast<std::size_t>(y) * w + x] = (mask[x / 8] >> (7 - x % 8)) & 1;
        }
    }
    return makeObject<IconPicture, IPicture>(w, h, std::move(rgb), std::move(clear));
}

// ---------------------------------------------------------------- keyed collection
namespace {
// Items stay in insertion order. Positions are 1-based and shift down by one after a Remove.
class KeyedCollection final : public Object<IKeyedCollection> {
public:
    // Keys are compared exactly, case included. An item without a key is always added, and a key
    // already in use raises without adding anything.
    void Add(const Variant& item, const std::optional<std::string>& key) override {
        if (key && find(*key) != items_.size())
            raise(hr::E_INVALIDARG, "plat.Collection", "Key is already associated with an element of this collection");
        items_.push_back({item, key});
    }
    std::int32_t Count() override { return static_cast<std::int32_t>(items_.size()); }
    Variant Item(const Variant& indexOrKey) override { return items_[position(indexOrKey)].item; }
    std::optional<std::string> Key(std::int32_t index) override {
        // The index goes through the same lookup as a Variant Long, so 1 is the first item. A
        // keyless item yields nullopt.
        return items_[position(Variant::long_(index))].key;
    }
    void Remove(const Variant& indexOrKey) override {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position(indexOrKey)));
    }

private:
    struct Slot {
        Variant item;
        std::optional<std::string> key;
    };
    // Returns items_.size() as the not-found marker, which position treats as out of range.
    std::size_t find(const std::string& key) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].key && *items_[i].key == key) return i;
        return items_.size();
    }
    // Text selects by key. Byte, Integer, Long or Boolean select by 1-based position, so Boolean
    // true (-1) is out of range. Doubles, Empty and other kinds raise, as do missing keys and
    // positions outside 1..Count.
    std::size_t position(const Variant& v) const {
        std::size_t i = items_.size();
        if (v.type() == VarType::String) {
            i = find(v.asString());
        } else if (auto n = v.integral(); n && *n >= 1 && static_cast<std::size_t>(*n) <= items_.size()) {
            i = static_cast<std::size_t>(*n - 1);
        }
        if (i >= items_.size()) raise(hr::E_INVALIDARG, "plat.Collection", "Invalid procedure call or argument");
        return i;
    }
    std::vector<Slot> items_;
};
}  // namespace

Ptr<IKeyedCollection> newKeyedCollection() { return makeObject<KeyedCollection, IKeyedCollection>(); }

}  // namespace plat
