/*
 * Times work on the steady clock and condenses many frames into one line of JSON. Measure nests
 * one timing in another: the whole frame outside, its drawing inside, and the difference counts as
 * logic.
 */
#include "drive/measure.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "drive/driver.h"
#include "engine/render/renderer.h"

namespace {

// Takes the nearest rank, on a copy so the caller's order stays. Of 5 samples, 0.5 gives rank 3,
// index 2. There must be at least one sample and a share above 0, or the index would wrap.
double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples[static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

}  // namespace

double Milliseconds(const Action& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
  double total = 0, resident = 0;
  // The first two numbers are counts of pages, so 25600 resident pages of 4096 bytes make 100. If
  // the file cannot be read, the result is 0.
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::string Measure(Driver& driver, int frames) {
  if (frames < 1) throw DriveError("at least one frame is needed");
  // Apart from the frames, since it makes whatever has not been drawn so far: textures, glyphs, even the context.
  const double firstDrawing = Milliseconds(DrawAndWait);

  std::vector<double> logic, drawing, whole, calls;
  for (int frame = 0; frame < frames; ++frame) {
    whole.push_back(Milliseconds([&] { driver.Frame([&] { drawing.push_back(Milliseconds(DrawAndWait)); }); }));
    // Both last entries belong to the same frame, as the drawing is recorded inside it. The rest
    // includes any wait for requests in Driver::Frame.
    logic.push_back(whole.back() - drawing.back());
    calls.push_back(Renderer::DrawCalls());
  }
  return fmt::format(R"({{"build_ms": {:.1f}, "first_draw_ms": {:.1f}, "logic_ms": {:.3f}, "draw_ms": {:.2f}, )"
                     R"("frame_p99_ms": {:.2f}, "draw_calls": {}, "rss_mb": {:.0f}}})",
                     driver.buildMilliseconds, firstDrawing, Percentile(logic, 0.5), Percentile(drawing, 0.5),
                     Percentile(whole, 0.99), Percentile(calls, 0.5), ResidentMegabytes());
}

void DrawAndWait() {
  Renderer::Draw();
  Renderer::Finish();
}
