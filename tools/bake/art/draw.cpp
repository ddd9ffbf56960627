/*
 * Renders the SVG text of sprites into images with librsvg and cairo, on several threads.
 * `DrawAll` shares the sprites out among workers, which by default call `Draw`. `Draw` parses the
 * text, places the document, with captions shrunk if they would not fit, renders it and converts
 * cairo's pixels to straight alpha.
 */
#include "bake/art/draw.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace art {
namespace {

/// Pixels left free around a caption for its shadow, which is not measured with the letters.
constexpr double kCaptionMargin = 2 * kScale;

template <typename T, typename Release>
auto Own(T* object, Release release) {
    return std::unique_ptr<T, Release>(object, release);
}

// Takes over `error`, whose message has to be copied into the exception before it is freed.
[[noreturn]] void Fail(const Sprite& sprite, GError* error) {
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): it frees the error as the exception leaves.
    const auto owned = Own(error, g_error_free);
    throw std::runtime_error(fmt::format("{}: sprite \"{}\": {}", sprite.sheet, sprite.name, error->message));
}

/// The largest scale, up to 1, at which a caption stays inside its sprite.
double CaptionScale(RsvgHandle* handle, const Sprite& sprite) {
    // The caption is measured in the larger or smaller document area that `Viewport` starts from,
    // before any shrinking.
    const RsvgRectangle room{0, 0, 1.0 * sprite.width * kCaptionRoom, 1.0 * sprite.height * kCaptionRoom};
    const std::string id = "#" + sprite.name;
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle, id.c_str(), &room, &ink, nullptr, &error))
        Fail(sprite, error);
    // Compares the free half of the sprite with the ink's farther reach from the middle. With a
    // size of 100, a room of 2 and a margin of 4, the middle is 100; ink from 40 to 130 reaches
    // 60, so the scale is 46 / 60, about 0.77.
    const auto fit = [](double start, double length, int size) {
        const double middle = size * kCaptionRoom / 2.0;
        return (size / 2.0 - kCaptionMargin) / std::max(middle - start, start + length - middle);
    };
    return std::min({1.0, fit(ink.x, ink.width, sprite.width), fit(ink.y, ink.height, sprite.height)});
}

/// Where the document lies, in the sprite's pixels.
RsvgRectangle Viewport(RsvgHandle* handle, const Sprite& sprite) {
    const double scale = sprite.caption ? kCaptionRoom * CaptionScale(handle, sprite) : 1;
    // Keeps the document centred. At a scale of 2 the inset is -0.5, so a sprite 100 wide gets a
    // document from -50 to 150.
    const double inset = (1 - scale) / 2;
    return {sprite.width * inset, sprite.height * inset, sprite.width * scale, sprite.height * scale};
}

// Cairo stores colours multiplied by alpha; this divides it out, rounding to nearest. A channel of
// 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 has no colour to recover and would
// divide by zero.
Pixel Unpremultiply(std::uint32_t argb) {
    const std::uint8_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) -> std::uint8_t {
        return std::min(255u, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), alpha};
}

Image ToImage(cairo_surface_t* surface) {
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.Height(); ++y) {
        // Rows are found by the stride, which may be longer than the pixels of a row.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.Width(); ++x)
            image.At(x, y) = Unpremultiply(row[x]);
    }
    return image;
}

}  // namespace

Image Draw(const Sprite& sprite) {
    GError* error = nullptr;
    const auto* text = reinterpret_cast<const guint8*>(sprite.svg.data());
    const auto handle = Own(rsvg_handle_new_from_data(text, sprite.svg.size(), &error), g_object_unref);
    if (!handle)
        Fail(sprite, error);

    const auto surface = Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sprite.width, sprite.height),
                             cairo_surface_destroy);
    const auto canvas = Own(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport = Viewport(handle.get(), sprite);
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error))
        Fail(sprite, error);

    Image image = ToImage(surface.get());
    image.Bleed();
    return image;
}

// Returns the images in the order of the sprites, whichever worker finishes first. `draw` is
// called from several threads at once.
std::vector<Image> DrawAll(const std::vector<Sprite>& sprites,
                           const std::function<Image(const Sprite&)>& draw) {
    std::vector<Image> images(sprites.size());
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may return 0, and there must be at least one worker.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The counter gives each index to one worker alone, so the slots, all made beforehand,
            // need no lock.
            for (std::size_t i = next++; i < sprites.size(); i = next++)
                images[i] = draw(sprites[i]);
        });
    }
    for (auto& worker : workers)
        worker.get();
    return images;
}

}  // namespace art
