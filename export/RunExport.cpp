/*
 * Exports a run as one animated GIF or a folder of PNG frames, rendering on several threads and
 * writing on the caller's. Write checks the settings and the target, settles the GIF palette (for
 * a solid, counted from sample frames beforehand), opens the FileWriter and hands an encoder and a
 * sink to Pipeline. There the workers fill slots while the calling thread empties them in frame
 * order; one mutex guards the slots, the written count and the stop and failure flags, and a
 * condition variable wakes either side. Commit comes last, once each frame has gone through the
 * sink.
 */
#include "export/RunExport.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "assets/RasterImage.h"
#include "export/FramePalette.h"
#include "export/GifStream.h"
#include "export/RunFrames.h"
#include "export/RunShifts.h"
#include "fileio/FileWriter.h"
#include "imaging/Geometry.h"
#include "imaging/UsableCpus.h"

namespace relcam {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Frames a worker may run ahead of the writer, per worker: bounds the
// memory of encoded frames waiting to be written.
constexpr int kFramesAheadPerWorker = 2;
// How often the writer looks at the cancel flag while it waits.
constexpr std::chrono::milliseconds kCancelPoll{20};
constexpr char kGifName[] = "GIF";
constexpr char kPngName[] = "PNG";

// Encodes into memory, so that a worker leaves the target alone and the finished bytes can wait in
// a slot for their turn. Nothing when WriteImage fails, which Work turns into a failed export.
std::optional<Bytes> EncodePng(const Raster& frame) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteImage(ImageView(frame), buffer, "PNG")) {
        return std::nullopt;
    }
    return Bytes(bytes.begin(), bytes.end());
}

unsigned WorkerCount(unsigned threads) {
    return threads == 0 ? UsableCpuCount() : threads;
}

// The frames in order: workers take the next frame number, render and
// encode it into its slot; the calling thread writes the slots in order.
class Pipeline {
  public:
    using Encode = std::function<std::optional<Bytes>(const Raster& frame, Bytes& scratch)>;
    using Sink = std::function<std::optional<WriteFailure>(int index, const Bytes& bytes)>;

    // `formatName` names the encoding in a failure: "GIF".
    Pipeline(const RunSettings& settings, std::vector<int> shifts, unsigned threads,
             std::string formatName)
        : settings_(settings),
          formatName_(std::move(formatName)),
          shifts_(std::move(shifts)),
          slots_(shifts_.size()),
          workers_(std::clamp<unsigned>(threads, 1, static_cast<unsigned>(shifts_.size()))),
          window_(static_cast<int>(workers_) * kFramesAheadPerWorker) {}

    // Returns only after joining the workers, since they hold references to `encode`, `cancel` and
    // this object.
    ExportOutcome Run(const Encode& encode, const Sink& sink, const std::atomic<bool>& cancel,
                      const RunExport::Progress& progress) {
        std::vector<std::thread> threads;
        threads.reserve(workers_);
        for (unsigned worker = 0; worker < workers_; ++worker) {
            threads.emplace_back([this, &encode, &cancel] { Work(encode, cancel); });
        }
        ExportOutcome outcome = WriteInOrder(sink, cancel, progress);
        {
            const std::lock_guard lock(mutex_);
            // Set under the lock: otherwise a worker that has just tested its wait condition but
            // does not sleep yet would miss the wake-up, and join would hang. After a complete run
            // the workers have run out of frames; after a failure or cancel this releases those
            // waiting for the window.
            stop_ = true;
        }
        changed_.notify_all();
        for (std::thread& thread : threads) {
            thread.join();
        }
        return outcome;
    }

  private:
    void Work(const Encode& encode, const std::atomic<bool>& cancel) {
        try {
            // Frame, projection and scratch buffer belong to one worker and are reused from frame
            // to frame, so rendering and encoding need no lock.
            const Raster background(geometry::kFrameWidth, geometry::kFrameHeight);
            Raster frame(geometry::kFrameWidth, geometry::kFrameHeight);
            SkyProjection sky;
            Bytes scratch;
            for (;;) {
                const int index = next_.fetch_add(1);
                if (index >= static_cast<int>(shifts_.size())) {
                    return;
                }
                {
                    std::unique_lock lock(mutex_);
                    // With 4 workers the window is 8: frames 0 to 7 may start at once, frame 8
                    // waits until one is written. The frame the writer needs next has index ==
                    // written_, which is inside the window, so the two sides cannot wait for each
                    // other.
                    changed_.wait(lock,
                                  [this, index] { return stop_ || index < written_ + window_; });
                    if (stop_) {
                        return;
                    }
                }
                // Leaves its slot empty; the writer tests the cancel flag itself and does not wait
                // for this frame.
                if (cancel.load()) {
                    return;
                }
                std::optional<Bytes> bytes;
                // A frame that cannot be drawn leaves `bytes` empty and so counts as a failure,
                // just like one that cannot be encoded.
                if (RunFrames::Draw(frame, background, settings_,
                                    shifts_[static_cast<std::size_t>(index)], &sky)) {
                    bytes = encode(frame, scratch);
                }
                const std::lock_guard lock(mutex_);
                if (!bytes) {
                    failed_ = true;
                } else {
                    slots_[static_cast<std::size_t>(index)] = std::move(bytes);
                }
                changed_.notify_all();
                // Still under the lock, and also true when another worker failed: no further frame
                // is started then.
                if (failed_) {
                    return;
                }
            }
        } catch (const std::exception&) {
            // An exception leaving a thread function would end the process. Recorded as a failure,
            // it wakes the writer, which reports the format as not encoded.
            const std::lock_guard lock(mutex_);
            failed_ = true;
            changed_.notify_all();
        }
    }

    ExportOutcome WriteInOrder(const Sink& sink, const std::atomic<bool>& cancel,
                               const RunExport::Progress& progress) {
        const int count = static_cast<int>(shifts_.size());
        for (int index = 0; index < count; ++index) {
            Bytes bytes;
            {
                std::unique_lock lock(mutex_);
                // Setting the cancel flag notifies nobody, so the wait is cut into short polls; a
                // filled slot or a failure wakes it sooner.
                while (!slots_[static_cast<std::size_t>(index)] && !failed_ && !cancel.load()) {
                    changed_.wait_for(lock, kCancelPoll);
                }
                // Tested before the failure and before a filled slot, so a cancelled run is
                // reported as cancelled whatever else happened.
                if (cancel.load()) {
                    return {WriteFailure::Of(WriteFailure::Kind::kCancelled)};
                }
                // Any failed frame ends the export at once, even if this one is ready: when frame
                // 7 fails while frame 3 waits, frame 3 is not written.
                if (failed_) {
                    return {WriteFailure::NotEncoded(formatName_)};
                }
                // Taken out under the lock and written outside it, so workers can store frames
                // during a slow write. The reset frees the slot.
                bytes = std::move(*slots_[static_cast<std::size_t>(index)]);
                slots_[static_cast<std::size_t>(index)].reset();
            }
            if (std::optional<WriteFailure> failure = sink(index, bytes)) {
                return {std::move(failure)};
            }
            {
                const std::lock_guard lock(mutex_);
                // Counts only frames the sink has accepted; each step lets one more frame into the
                // window.
                written_ = index + 1;
            }
            changed_.notify_all();
            if (progress) {
                progress(index + 1, count);
            }
        }
        return {};
    }

    const RunSettings& settings_;
    const std::string formatName_;
    // Declaration order matters here: slots_ and workers_ are initialised from shifts_, and
    // window_ from workers_. The list must hold at least one shift, as the clamp needs an upper
    // bound of 1 or more.
    const std::vector<int> shifts_;
    std::vector<std::optional<Bytes>> slots_;
    const unsigned workers_;
    const int window_;
    std::atomic<int> next_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
    int written_ = 0;
    bool failed_ = false;
    bool stop_ = false;
};

}  // namespace

std::optional<FramePalette> RunExport::SolidRunPalette(const RunSettings& settings,
                                                       const std::atomic<bool>& cancel,
                                                       unsigned threads) {
    if (settings.solid == nullptr || !RunFrames::Valid(settings)) {
        return std::nullopt;
    }
    const std::vector<int> samples = RunFrames::PaletteSampleShifts(settings.stepWidth);
    // Also keeps the upper bound of the clamp below at 1 or more.
    if (samples.empty()) return std::nullopt;
    // Each worker counts its share into its own table; integer counts
    // merge to the same totals in any order.
    const unsigned workers =
        std::clamp<unsigned>(WorkerCount(threads), 1, static_cast<unsigned>(samples.size()));
    std::vector<FramePalette::ColourCounts> counts(workers);
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    pool.reserve(workers);
    for (unsigned worker = 0; worker < workers; ++worker) {
        pool.emplace_back([&, worker] {
            const Raster background(geometry::kFrameWidth, geometry::kFrameHeight);
            Raster frame(geometry::kFrameWidth, geometry::kFrameHeight);
            SkyProjection sky;
            // The shared counter gives each sample to one worker; cancelling takes effect between
            // samples.
            for (std::size_t index = next++; index < samples.size() && !cancel.load();
                 index = next++) {
                RunFrames::CountSampleColours(settings, samples[index], frame, background,
                                              counts[worker], &sky);
            }
        });
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
    // A cancelled count covers only some of the samples, so it is dropped rather than made into a
    // palette.
    if (cancel.load()) {
        return std::nullopt;
    }
    // Starts at 1 because table 0 is the one the others are added to.
    for (unsigned worker = 1; worker < workers; ++worker) {
        for (const auto& [rgb, pixels] : counts[worker]) {
            counts.front()[rgb] += pixels;
        }
    }
    return FramePalette::FromSampledColours(counts.front());
}

ExportOutcome RunExport::Write(const RunSettings& settings, const std::filesystem::path& target,
                               Format format, const std::atomic<bool>& cancel,
                               const Progress& progress, unsigned threads) {
    using Kind = WriteFailure::Kind;
    std::vector<int> shifts = RunShifts::ForStepWidth(settings.stepWidth);
    if (!RunFrames::Valid(settings)) {
        return {WriteFailure::Of(Kind::kInvalidSettings)};
    }
    const bool gif = format == Format::kGif;
    const FileWriter::Target kind = gif ? FileWriter::Target::kFile : FileWriter::Target::kFolder;
    // Refuses an unusable target before the time is spent on sampling a solid's colours.
    if (std::optional<WriteFailure> refusal = FileWriter::Check(target, kind)) {
        return {std::move(refusal)};
    }

    threads = WorkerCount(threads);
    std::optional<FramePalette> palette;
    if (gif && settings.solid != nullptr) {
        palette = SolidRunPalette(settings, cancel, threads);
        // Settings were validated above, so a missing palette is taken as a cancelled count.
        if (!palette) {
            return {WriteFailure::Of(Kind::kCancelled)};
        }
    } else if (gif) {
        // Valid has made sure that a run without a solid has a picture.
        palette.emplace(*settings.objectPicture);
    }
    FileWriter out(target, kind);
    if (out.Failure()) {
        return {out.Failure()};
    }

    using namespace geometry;
    Pipeline::Encode encode;
    Pipeline::Sink sink;
    if (gif) {
        const std::optional<Bytes> header =
            GifStream::Header(kFrameWidth, kFrameHeight, palette->Colours());
        if (!header) {
            return {WriteFailure::NotEncoded(kGifName)};
        }
        if (std::optional<WriteFailure> failure = out.Append(*header)) {
            return {std::move(failure)};
        }
        // The workers share this one palette and call Map at the same time, so Map must not alter
        // it. The reference holds because Run joins them before Write returns.
        encode = [&palette, delay = GifStream::FrameDelayCentiseconds(settings.slowdown)](
                     const Raster& frame, Bytes& indices) {
            // One byte for each pixel; after a worker's first frame the size stays the same and
            // the buffer is reused.
            indices.resize(static_cast<std::size_t>(frame.Width()) * frame.Height());
            palette->Map(frame, indices.data());
            return GifStream::Frame(frame.Width(), frame.Height(), palette->Colours(),
                                    indices.data(), delay);
        };
        // The index is not needed: Pipeline calls the sink in frame order, which is the order a
        // GIF's frames must have.
        sink = [&out](int, const Bytes& bytes) { return out.Append(bytes); };
    } else {
        encode = [](const Raster& frame, Bytes&) { return EncodePng(frame); };
        sink = [&out](int index, const Bytes& bytes) {
            // Indices start at 0, file names at 1: index 0 becomes frame-0001.png.
            return out.AddFile(RunFrames::FrameFileName(index + 1), bytes);
        };
    }

    Pipeline pipeline(settings, std::move(shifts), threads, gif ? kGifName : kPngName);
    ExportOutcome outcome = pipeline.Run(encode, sink, cancel, progress);
    // Leaves without Commit, so the target does not appear.
    if (!outcome.Written()) {
        return outcome;
    }
    if (gif) {
        if (std::optional<WriteFailure> failure = out.Append(GifStream::Trailer())) {
            return {std::move(failure)};
        }
    }
    return {out.Commit()};
}

}  // namespace relcam
