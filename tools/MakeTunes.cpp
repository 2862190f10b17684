// Writes the background music shipped in the program folder: two short tunes of our own as
// 16-bit mono WAV files in Music/.
// Usage: MakeTunes <program folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {
constexpr int SampleRate = 22050;
constexpr double Pi = 3.14159265358979323846;

struct Note
{
    int semitone; // from A4; 99 is a rest
    double beats;
};

// A soft bell-like voice: a sine with a little of its octave, fading out.
void addNote(std::vector<int16_t>& samples, const Note& note, double beatSeconds)
{
    // The fraction is cut off. A one-beat note at 0.3 seconds per beat gives 0.3 * 22050 = 6615
    // samples.
    const int count = int(note.beats * beatSeconds * SampleRate);
    // Twelve semitones double the frequency, so semitone 3 is 440 * 2^(3/12), about 523 Hz. The
    // value for a rest is worked out too but never used.
    const double frequency = 440.0 * std::pow(2.0, note.semitone / 12.0);
    for (int i = 0; i < count; ++i) {
        double value = 0.0;
        if (note.semitone != 99) {
            const double t = double(i) / SampleRate;
            // Rises from 0 to 1 over the first 20 ms (441 samples), as a sine starting at full
            // strength would click.
            const double attack = std::min(1.0, t / 0.02);
            // Scaled to the note's own length: short or long, a note ends near exp(-3), about 5%
            // of its strength, so the next one starts without a jump.
            const double decay = std::exp(-3.0 * t / (note.beats * beatSeconds));
            value = attack * decay * (0.8 * std::sin(2 * Pi * frequency * t) + 0.2 * std::sin(4 * Pi * frequency * t));
        }
        // The two sines weigh 0.8 + 0.2 = 1, so the value stays within -9000..9000 and fits 16
        // bits.
        samples.push_back(int16_t(value * 9000));
    }
}

void put32(std::FILE* f, uint32_t v)
{
    // Lowest byte first, as WAV wants it, whatever the byte order of the machine: 22050 (0x5622)
    // becomes 22 56 00 00.
    const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, f);
}

void put16(std::FILE* f, uint16_t v)
{
    const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

bool writeWav(const std::filesystem::path& path, const std::vector<int16_t>& samples)
{
    // Written beside the target and renamed at the end, so a run cut off midway leaves no half
    // tune under the final name.
    const std::filesystem::path temporary = path.string() + ".part";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f)
        return false;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's head make 36.
    put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, 1); // mono
    put32(f, SampleRate);
    // Bytes per second, then bytes per sample and bits per sample; the three must change together
    // with the sample type.
    put32(f, SampleRate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, dataBytes);
    for (int16_t s : samples)
        put16(f, uint16_t(s));
    const bool ok = std::fclose(f) == 0;
    std::error_code error;
    // The file is closed before the rename, since closing writes out what is still buffered and
    // can fail.
    if (ok)
        std::filesystem::rename(temporary, path, error);
    return ok && !error;
}

std::vector<int16_t> tune(const std::vector<Note>& notes, double beatSeconds)
{
    std::vector<int16_t> samples;
    // The notes are played twice: the morning tune's 25 beats of 0.3 seconds make 7.5 seconds, and
    // the file lasts 15.
    for (int round = 0; round < 2; ++round) {
        for (const Note& note : notes)
            addNote(samples, note, beatSeconds);
    }
    return samples;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeTunes <program folder>\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Music";
    std::filesystem::create_directories(folder);
    // A morning tune in the pentatonic scale, and a slower evening one.
    const std::vector<Note> morning = {{3, 1},  {5, 1}, {7, 1}, {10, 1}, {12, 2}, {10, 1}, {7, 1},
                                       {5, 1},  {7, 1}, {3, 2}, {0, 1},  {3, 1},  {5, 2},  {99, 1},
                                       {7, 1},  {5, 1}, {3, 1}, {0, 1},  {3, 3},  {99, 1}};
    const std::vector<Note> evening = {{-2, 2}, {0, 1}, {3, 1}, {5, 2}, {3, 2}, {0, 1}, {-2, 1},
                                       {-5, 2}, {-2, 1}, {0, 1}, {3, 3}, {99, 1}};
    const bool ok = writeWav(folder / "01-Morning.wav", tune(morning, 0.3))
        && writeWav(folder / "02-Evening.wav", tune(evening, 0.45));
    if (!ok)
        std::fprintf(stderr, "MakeTunes: could not write the tunes in %s\n", folder.c_str());
    return ok ? 0 : 1;
}
