#pragma once
// ddhost's standard output, checked: a write that fails (a full disk, a closed
// pipe) is not lost in silence.
#include <memory>
#include <ostream>
#include <streambuf>

namespace ddhost {

// While it lives, std::cout writes through it to file descriptor 1 and it keeps
// the error of the first write that failed; later output is dropped.
class CheckedStdout {
public:
    CheckedStdout();
    ~CheckedStdout();
    CheckedStdout(const CheckedStdout&) = delete;
    CheckedStdout& operator=(const CheckedStdout&) = delete;

    // Writes what is buffered and answers the exit status: `status` when every
    // write succeeded; else kExitFailed, after one line on `err` that says why,
    // unless the reader closed the pipe (with SIGPIPE ignored, as a filter's
    // reader may leave it): then quietly.
    int finish(int status, std::ostream& err);

private:
    class Buffer;
    std::unique_ptr<Buffer> buffer_;
    std::streambuf* previous_;
};

}  // namespace ddhost
