// The two icons, drawn from simple shapes and encoded as icon files (one 24-bit
// image with its 1-bit AND mask).
#include <algorithm>
#include <functional>

#include "resources/resources.h"

namespace resources {
namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// A shape answers whether a point (in pixel units, pixel centres at +0.5) lies inside.
using Shape = std::function<bool(double x, double y)>;

Shape rect(double x0, double y0, double x1, double y1) {
    return [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

Shape circle(double cx, double cy, double r) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

// A rectangle with corners rounded to `r`.
Shape roundRect(double x0, double y0, double x1, double y1, double r) {
    return [=](double x, double y) {
        double dx = std::max({x0 + r - x, 0.0, x - (x1 - r)});
        double dy = std::max({y0 + r - y, 0.0, y - (y1 - r)});
        return x >= x0 && x < x1 && y >= y0 && y < y1 && dx * dx + dy * dy <= r * r;
    };
}

// A straight stroke of the given width with round ends.
Shape line(double ax, double ay, double bx, double by, double width) {
    return [=](double x, double y) {
        double vx = bx - ax, vy = by - ay;
        double t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
        double dx = x - (ax + t * vx), dy = y - (ay + t * vy);
        return dx * dx + dy * dy <= width * width / 4;
    };
}

Shape both(Shape a, Shape b) {
    return [=](double x, double y) { return a(x, y) && b(x, y); };
}

// 24-bit pixels plus a transparency flag each. Every pixel starts transparent;
// painting makes it opaque.
class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), rgb_(static_cast<std::size_t>(w * h)), clear_(rgb_.size(), true) {}

    void fill(const Shape& shape, Rgb colour) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (shape(x + 0.5, y + 0.5)) {
                    rgb_[index(x, y)] = colour;
                    clear_[index(x, y)] = false;
                }
    }

    // The icon file: ICONDIR with one entry, BITMAPINFOHEADER (height counts both
    // the colour image and the mask), colour rows bottom-up as BGR padded to 4
    // bytes, then the AND mask rows bottom-up padded to 4 bytes (bit 1 = transparent;
    // transparent pixels are black in the colour image, as the format expects).
    std::vector<std::uint8_t> iconFile() const {
        const std::size_t xorStride = (static_cast<std::size_t>(w_) * 3 + 3) / 4 * 4;
        const std::size_t andStride = (static_cast<std::size_t>(w_) + 31) / 32 * 4;
        const std::size_t imageSize = 40 + (xorStride + andStride) * static_cast<std::size_t>(h_);
        const std::uint32_t imageOffset = 6 + 16;

        std::vector<std::uint8_t> out;
        auto u8 = [&](unsigned v) { out.push_back(static_cast<std::uint8_t>(v)); };
        auto u16 = [&](unsigned v) { u8(v & 0xFF), u8(v >> 8); };
        auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };

        u16(0), u16(1), u16(1);                  // ICONDIR: reserved, type icon, one image
        u8(static_cast<unsigned>(w_ & 0xFF));    // ICONDIRENTRY: width, height (0 means 256)
        u8(static_cast<unsigned>(h_ & 0xFF));
        u8(0), u8(0);                            // no palette, reserved
        u16(1), u16(24);                         // planes, bits per pixel
        u32(static_cast<std::uint32_t>(imageSize));
        u32(imageOffset);

        u32(40);                                 // BITMAPINFOHEADER
        u32(static_cast<std::uint32_t>(w_));
        u32(static_cast<std::uint32_t>(2 * h_));
        u16(1), u16(24);
        u32(0);                                  // no compression
        u32(static_cast<std::uint32_t>(imageSize - 40));
        u32(0), u32(0), u32(0), u32(0);          // resolution, palette use

        for (int y = h_ - 1; y >= 0; --y) {
            std::size_t start = out.size();
            for (int x = 0; x < w_; ++x) {
                Rgb c = clear_[index(x, y)] ? Rgb{0, 0, 0} : rgb_[index(x, y)];
                u8(c.b), u8(c.g), u8(c.r);
            }
            out.resize(start + xorStride, 0);
        }
        for (int y = h_ - 1; y >= 0; --y) {
            std::size_t start = out.size();
            out.resize(start + andStride, 0);
            for (int x = 0; x < w_; ++x)
                if (clear_[index(x, y)]) out[start + static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        return out;
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x); }

    int w_, h_;
    std::vector<Rgb> rgb_;
    std::vector<bool> clear_;
};

constexpr Rgb kNavy{0x1B, 0x36, 0x6B};
constexpr Rgb kSteelBlue{0x3D, 0x6F, 0xB6};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kOrange{0xF2, 0x8C, 0x1C};
constexpr Rgb kDarkOrange{0xB8, 0x5E, 0x0A};
constexpr Rgb kSteel{0x55, 0x5E, 0x68};
constexpr Rgb kSilver{0xA9, 0xB3, 0xBD};
constexpr Rgb kPale{0xEA, 0xF0, 0xF5};
constexpr Rgb kWater{0x2B, 0x80, 0xD5};
constexpr Rgb kWaterSurface{0x7C, 0xBC, 0xF2};
constexpr Rgb kDisplay{0xD8, 0xF0, 0xD0};
constexpr Rgb kInk{0x20, 0x28, 0x30};

}  // namespace

// The maker's monogram: a white block "V" with an orange underline on a navy
// tile that covers the whole image, so no pixel is transparent.
std::vector<std::uint8_t> manufacturerIconFile() {
    Canvas c(32, 32);
    c.fill(rect(0, 0, 32, 32), kSteelBlue);
    c.fill(rect(1, 1, 31, 31), kNavy);
    c.fill(line(8.5, 6.5, 16, 23.5, 5), kWhite);
    c.fill(line(23.5, 6.5, 16, 23.5, 5), kWhite);
    c.fill(rect(7, 26, 25, 28), kOrange);
    return c.iconFile();
}

// A tank partly filled with liquid and a pressure transmitter mounted at its
// base, on transparent ground.
std::vector<std::uint8_t> deviceIconFile() {
    Canvas c(48, 48);
    // Tank: steel shell, pale inside, liquid below the level with a bright surface line.
    Shape inside = roundRect(5, 8, 29, 44, 3);
    c.fill(roundRect(3, 6, 31, 46, 5), kSteel);
    c.fill(inside, kPale);
    c.fill(both(inside, rect(0, 22, 48, 48)), kWater);
    c.fill(both(inside, rect(0, 22, 48, 24)), kWaterSurface);
    c.fill(rect(14, 3, 20, 6), kSteel);  // filling nozzle on top
    // Transmitter: process connection out of the tank wall, neck, round head with a display.
    c.fill(rect(31, 38, 41, 42), kSilver);
    c.fill(rect(37, 26, 41, 40), kSilver);
    c.fill(circle(39, 19, 8), kDarkOrange);
    c.fill(circle(39, 19, 7), kOrange);
    c.fill(circle(39, 19, 4.5), kDisplay);
    c.fill(line(39, 19, 41.5, 16.5, 1.5), kInk);  // pointer of the display
    return c.iconFile();
}

}  // namespace resources
