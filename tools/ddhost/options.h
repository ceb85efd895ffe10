#pragma once
// ddhost's command line: the options of each command, their parsing and the help
// texts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plat/variant.h"
#include "refhost/method.h"

namespace ddhost {

// Exit status of ddhost.
inline constexpr int kExitDone = 0;     // done, also a run that ended by an abort
inline constexpr int kExitFailed = 1;   // the module, the registration or a method run failed
inline constexpr int kExitUsage = 2;    // the command line asks for something that cannot be done

// One --reply: the command as typed (a number or a command's name) and the
// transmitter's answer.
struct ReplyOption {
    std::string text;                     // CMD=ANSWER as typed, for messages
    std::string command;                  // CMD
    std::optional<std::int64_t> number;   // CMD's number, when it spells one (decimal or 0x)
    refhost::ScriptedReply reply;
};

struct Options {
    // "overview", "info", "registry", "describe", "run", "help" or "version".
    std::string command;
    // help: the command asked about ("" for the overview).
    std::string helpTopic;
    std::optional<std::string> module;
    bool json = false;
    bool trace = false;
    std::vector<std::string> names;
    std::vector<std::pair<std::string, plat::Variant>> sets;
    // run
    std::vector<std::pair<std::string, plat::Variant>> devices;
    std::vector<plat::Variant> answers;
    std::vector<ReplyOption> replies;
    std::optional<std::size_t> abortAt;
    bool inAbort = false;
    std::optional<std::string> actionOf;
};

// Reads the arguments after the program name. Raises a UsageError (with the
// command, when it was named) for anything malformed or out of place.
Options parseOptions(std::span<char* const> argv);

// CODE[,DEVSTATUS[,COMMSTATUS]] or no-device, the answer part of --reply.
refhost::ScriptedReply parseReplyAnswer(std::string_view text);

// The overview (--help) and the help of one command (nothing for an unknown one).
std::string overviewHelp();
std::optional<std::string> commandHelp(std::string_view command);

// The line that points a user who made a usage error at the help.
std::string helpPointer(std::string_view command);

}  // namespace ddhost
