/*
 * Sends std::cout through a 64 KiB buffer that is written to file descriptor 1 with write(2) and
 * keeps the errno of the first failed write. CheckedStdout installs that buffer in its constructor
 * and puts the previous one back in its destructor. finish must be called to turn a write failure
 * into exit status 1; on EPIPE, as when the output is piped into head, it does so without a
 * message.
 */
#include "output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <vector>

#include "options.h"

namespace ddhost {

class CheckedStdout::Buffer final : public std::streambuf {
public:
    Buffer() : data_(1 << 16) { setp(data_.data(), data_.data() + data_.size()); }

    // The errno of the first write that failed, 0 while none did.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        // When the buffer is full it is drained first. The pending character then goes into the
        // empty buffer; on failure eof is returned so the stream sets its error state.
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    // Writes the buffered bytes to file descriptor 1; after a failure it drops them.
    bool drain() {
        const char* p = pbase();
        const char* end = pptr();
        // A short write advances p and tries again, and EINTR retries the same write. Once error_
        // is set, this and every later drain writes nothing.
        while (error_ == 0 && p < end) {
            const ssize_t n = ::write(STDOUT_FILENO, p, static_cast<std::size_t>(end - p));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) error_ = errno;
            if (n > 0) p += n;
        }
        // The put area is reset even after a failure, so later output is dropped and never
        // written.
        setp(data_.data(), data_.data() + data_.size());
        return error_ == 0;
    }

    std::vector<char> data_;
    int error_ = 0;
};

// The initializer uses buffer_.get(), so buffer_ must be declared before previous_ for buffer_ to
// exist here.
CheckedStdout::CheckedStdout() : buffer_(std::make_unique<Buffer>()), previous_(std::cout.rdbuf(buffer_.get())) {}

CheckedStdout::~CheckedStdout() {
    std::cout.flush();
    std::cout.rdbuf(previous_);
}

int CheckedStdout::finish(int status, std::ostream& err) {
    std::cout.flush();
    const int error = buffer_->error();
    if (error == 0) return status;
    // A broken pipe still gives exit status 1 but prints no message.
    if (error != EPIPE) err << "ddhost: cannot write to standard output: " << std::strerror(error) << "\n";
    return kExitFailed;
}

}  // namespace ddhost
