// Writes the three short sounds of the "Essential" folder as 16-bit mono
// WAV files: make_sounds <folder>.  The tones are plain sine sweeps of our
// own; the files in assets/Essential were made with this tool.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Low byte first, as WAV stores its numbers: 22050 (0x5622) goes out as 22 56.
void Put16(std::ofstream& out, std::uint16_t v) { out.put(char(v & 0xFF)); out.put(char(v >> 8)); }
void Put32(std::ofstream& out, std::uint32_t v) { Put16(out, v & 0xFFFF); Put16(out, v >> 16); }

struct Tone { double startHz, endHz, seconds; };

bool WriteWav(const std::string& file, const std::vector<Tone>& tones)
{
    constexpr std::uint32_t rate = 22050;
    std::vector<std::int16_t> samples;
    // Summed up sample by sample and carried from tone to tone, so the wave doesn't jump while the
    // pitch slides.
    double phase = 0.0;
    for (const Tone& t : tones) {
        // The fraction is cut off: 0.35 s gives 7717 samples, not 7717.5. With a count of 0 the
        // loop doesn't run, so the division by count is never reached.
        const auto count = static_cast<std::size_t>(t.seconds * rate);
        for (std::size_t i = 0; i < count; ++i) {
            const double k = double(i) / double(count);
            const double hz = t.startHz + (t.endHz - t.startHz) * k;
            phase += 2.0 * 3.14159265358979 * hz / rate;
            const double envelope = std::sin(3.14159265358979 * k);  // soft start and end
            samples.push_back(static_cast<std::int16_t>(9000.0 * envelope * std::sin(phase)));
        }
    }
    std::ofstream out(file, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    out.write("RIFF", 4); Put32(out, 36 + dataBytes); out.write("WAVE", 4);
    // A format body of 16 bytes, then 1 for PCM and 1 for one channel.
    out.write("fmt ", 4); Put32(out, 16); Put16(out, 1); Put16(out, 1);
    Put32(out, rate); Put32(out, rate * 2); Put16(out, 2); Put16(out, 16);
    out.write("data", 4); Put32(out, dataBytes);
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = WriteWav(dir + "/ZV_Open.wav", {{523.0, 523.0, 0.12}, {784.0, 784.0, 0.18}});
    // The call stands before "&& ok" so that this file is still written after an earlier one
    // failed.
    ok = WriteWav(dir + "/ZV_Failed.wav", {{440.0, 220.0, 0.35}}) && ok;
    ok = WriteWav(dir + "/ZV_Test_Tone.wav", {{660.0, 660.0, 0.4}}) && ok;
    return ok ? 0 : 1;
}
