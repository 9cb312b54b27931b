// What a sound server holds from moment to moment, seen from a connection of its own: playback
// streams and client connections, counted from the server's own announcements. The server leaves
// out the opening of a stream that closes before it has announced it; such a stream counts as
// open beside all the others when it closes. The server is taken to be otherwise quiet:
// everything that opens on it while the watch runs counts.
#pragma once

#include <atomic>
#include <cstdint>
#include <set>

struct pa_context;
struct pa_threaded_mainloop;

namespace kst::test {

class PulseWatch {
  public:
    PulseWatch();
    ~PulseWatch();
    PulseWatch(const PulseWatch&) = delete;
    PulseWatch& operator=(const PulseWatch&) = delete;

    // False when no server answered: nothing is counted then.
    bool watching() const { return watching_; }
    // Playback streams open now, and the most at any moment since the start or the last reset.
    int streams() const { return streams_; }
    int mostStreams() const { return mostStreams_; }
    // Clients that connected since the start or the last reset.
    int clientsConnected() const { return clientsConnected_; }
    void reset();

  private:
    void counted(unsigned event, uint32_t index);
    void opened(uint32_t index);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool watching_ = false;
    std::set<uint32_t> open_; // on the library's thread
    std::atomic<int> streams_{0}, mostStreams_{0}, clientsConnected_{0};
};

} // namespace kst::test
