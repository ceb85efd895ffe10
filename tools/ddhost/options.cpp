/*
 * Turns ddhost's arguments into an Options value and supplies the help texts the program prints.
 * parseOptions makes one pass over argv, filling Options and recording every command-specific
 * option it meets in `given`. After that pass it settles help and --version, then checks `given`
 * and the names against the chosen command. Value parsers (parseInteger, parseReply,
 * parseReplyAnswer, and parseSet and parseValue from values.h) throw UsageError as soon as an
 * argument is malformed. The catch block then attaches the command name when one was given, so
 * helpPointer can point at that command's help.
 */
#include "options.h"

#include <algorithm>

#include "message.h"
#include "values.h"

namespace ddhost {

namespace {

// The commands a user may name. "help" is absent, so isCommand("help") is false and both the error
// handler and helpPointer treat it as no command.
constexpr std::string_view kCommands[] = {"overview", "info", "registry", "describe", "run"};

bool isCommand(std::string_view name) {
    return std::find(std::begin(kCommands), std::end(kCommands), name) != std::end(kCommands);
}

// The options each command takes, besides --module, --help and --version.
bool takes(std::string_view command, std::string_view option) {
    // --json is accepted by every command. For overview, info and registry nothing else is
    // accepted, so "ddhost overview --set x=1" fails with "overview takes no --set option".
    if (option == "--json") return true;
    if (command == "describe") return option == "--set" || option == "--trace";
    if (command == "run")
        return option == "--set" || option == "--trace" || option == "--device" || option == "--answer" ||
               option == "--reply" || option == "--abort-at" || option == "--in-abort" || option == "--action-of";
    return false;
}

// An integer option value within [lo, hi], decimal or 0x hexadecimal.
std::int64_t parseInteger(std::string_view text, std::int64_t lo, std::int64_t hi, const std::string& what) {
    // Fails both when readInteger yields no value and when the value lies outside [lo, hi]. For
    // example, "--abort-at 0" gives "--abort-at takes an integer from 1 to 1000000000, not \"0\"".
    // The text goes through excerpt, so a long or masked argument is shown shortened and masked.
    const std::optional<std::int64_t> v = readInteger(text).value;
    if (!v || *v < lo || *v > hi)
        throw UsageError{what + " takes an integer from " + std::to_string(lo) + " to " + std::to_string(hi) +
                         ", not \"" + excerpt(text) + "\""};
    return *v;
}

ReplyOption parseReply(const std::string& arg) {
    // Splits at the first '='. A missing '=' or an empty CMD (such as "=5") is rejected before the
    // answer part is read.
    const std::size_t eq = arg.find('=');
    if (eq == std::string::npos || eq == 0)
        throw UsageError{"--reply takes CMD=CODE[,DEVSTATUS[,COMMSTATUS]] or CMD=no-device, not \"" + excerpt(arg) +
                         "\""};
    const std::string command = arg.substr(0, eq);
    std::optional<std::int64_t> number;
    // CMD gets a number only when readInteger reports it as an integer; that number must then lie
    // in 0 to 65535. A command's name leaves `number` empty. For example, "174=no-device" gives
    // command "174", number 174 and a no-device reply.
    if (readInteger(command).isInteger) number = parseInteger(command, 0, 65535, "--reply CMD");
    return ReplyOption{arg, command, number, parseReplyAnswer(std::string_view(arg).substr(eq + 1))};
}

// Whether `text` is no-device written another way: "no_device", "No Device",
// "NODEVICE" (its letters in either case, hyphens, underscores and blanks
// anywhere).
bool spellsNoDevice(std::string_view text) {
    std::string letters;
    for (char c : text) {
        // Hyphens, underscores and blanks are dropped, and only ASCII capitals are lowered. For
        // example, "No_Device" becomes "nodevice" and matches.
        if (c == '-' || c == '_' || c == ' ') continue;
        letters += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return letters == "nodevice";
}

// The text printed for --help, for "ddhost help" and for "ddhost help help". Its exit statuses are
// the kExit constants of options.h.
const char* const kOverview =
    "usage: ddhost [--module PATH] COMMAND [OPTION...]\n"
    "\n"
    "Loads the QRVPressLevel component module, as a device-management host does,\n"
    "and serves it with the reference host.\n"
    "\n"
    "Commands:\n"
    "  overview   the device at a glance: identity, items per kind, root menu\n"
    "  info       the module's identity, icons, standard menus and version block\n"
    "  registry   the items the module registers, by kind\n"
    "  describe   the attributes of items, as the module computes them\n"
    "  run        runs one method against a simulated transmitter\n"
    "  help       this text, or the help of one command (ddhost help run)\n"
    "\n"
    "Global options:\n"
    "  --module PATH   the component module (default: QRVPressLevel.so beside ddhost)\n"
    "  --json          answer in JSON instead of text (also --version; the help is\n"
    "                  text only)\n"
    "  --help, -h      help (with a command: the help of that command)\n"
    "  --version       the version of ddhost and of the module (with --json and\n"
    "                  --module only)\n"
    "\n"
    "Exit status:\n"
    "  0  done (also a method run that ended by an abort)\n"
    "  1  the module cannot be loaded, registration fails, a method run fails or\n"
    "     standard output cannot be written\n"
    "  2  usage error: an unknown command, option, item or command number, a\n"
    "     malformed value, or a dialog answer that does not fit its variable\n";

const char* const kOverviewHelp =
    "usage: ddhost [--module PATH] overview [--json]\n"
    "\n"
    "The device at a glance: its identity, the number of items of each kind it\n"
    "registers, and the entries of its root menu with their labels.\n"
    "\n"
    "Options:\n"
    "  --json   answer in JSON (the help is text only)\n"
    "\n"
    "Examples:\n"
    "  ddhost overview\n"
    "  ddhost overview --json\n";

const char* const kInfoHelp =
    "usage: ddhost [--module PATH] info [--json]\n"
    "\n"
    "The module's KernelInformation: manufacturer and device names, icons, standard\n"
    "menu entries, and its version block.\n"
    "\n"
    "Options:\n"
    "  --json   answer in JSON (the help is text only)\n"
    "\n"
    "Example:\n"
    "  ddhost info --json\n";

const char* const kRegistryHelp =
    "usage: ddhost [--module PATH] registry [--json]\n"
    "\n"
    "Registers the module's items and lists them by kind, with the host's command\n"
    "and relation lists.\n"
    "\n"
    "Options:\n"
    "  --json   answer in JSON (the help is text only)\n"
    "\n"
    "Example:\n"
    "  ddhost registry --json\n";

const char* const kDescribeHelp =
    "usage: ddhost [--module PATH] describe [NAME...] [--set NAME=VALUE]... [--json] [--trace]\n"
    "\n"
    "Computes each named item (every registered item when none is named) with one\n"
    "attribute request and prints its attributes. An item whose request fails is\n"
    "reported and the dump goes on.\n"
    "\n"
    "Options:\n"
    "  --set NAME=VALUE  the host's value of variable NAME: an integer (decimal or\n"
    "                    0x hexadecimal) is a Long, a decimal a Double, empty Empty,\n"
    "                    null Null, anything else (or a quoted text) a String. A\n"
    "                    value whose form or size does not fit the variable's\n"
    "                    type is set, with a warning\n"
    "  --json            answer in JSON (the help is text only)\n"
    "  --trace           with each item the variable reads, host calls and\n"
    "                    diagnostics lines of its request\n"
    "\n"
    "Examples:\n"
    "  ddhost describe tag --set SWLock=4711\n"
    "  ddhost describe --json --trace Pressure1Unit\n";

// The --reply forms described here are the ones parseReplyAnswer and parseReply accept.
const char* const kRunHelp =
    "usage: ddhost [--module PATH] run METHOD [--set VAR=VALUE]... [--device VAR=VALUE]...\n"
    "                  [--answer VALUE]... [--reply CMD=ANSWER]... [--abort-at K]\n"
    "                  [--in-abort] [--action-of VAR] [--json] [--trace]\n"
    "\n"
    "Runs the body of METHOD through ExecuteMethodBody against the reference host's\n"
    "method context and a simulated transmitter, and prints every builtin call,\n"
    "whether the run was aborted, the abort methods that ran, the committed values\n"
    "the run changed, diagnostics lines and unit rows. A method that is not valid in\n"
    "the given state is run, with a note.\n"
    "\n"
    "Options:\n"
    "  --set VAR=VALUE     the host's value of VAR before the run (value forms as\n"
    "                      with describe; a value whose form or size does not fit\n"
    "                      VAR's type is set, with a warning)\n"
    "  --device VAR=VALUE  a value only the simulated transmitter holds; the host's\n"
    "                      copy stays as --set or unset\n"
    "  --answer VALUE      the next dialog answer: an option index (SelectFromList:\n"
    "                      an integer; empty chooses no option and is refused), a\n"
    "                      number (GetLocalVarValue), a value of the variable's type\n"
    "                      and size (GetDevVarValue; a Float's within a float's\n"
    "                      range). A dialog with no answer left is cancelled, as\n"
    "                      when the operator picks nothing; an answer that does not\n"
    "                      fit is a usage error\n"
    "  --reply CMD=ANSWER  queues one answer of the transmitter to command CMD (a\n"
    "                      number or a command's name), used in order; then it\n"
    "                      answers code 0. ANSWER is CODE[,DEVSTATUS[,COMMSTATUS]]\n"
    "                      (0 to 255 each; COMMSTATUS 128, bit 7 without an error\n"
    "                      bit, is refused) or no-device (the device does not answer).\n"
    "                      Numbers here and in --abort-at: decimal or 0x hexadecimal\n"
    "  --abort-at K        the K-th aborting builtin call aborts the run\n"
    "  --in-abort          runs the body as an abort method\n"
    "  --action-of VAR     the variable whose action runs (answered by IGetVal); by\n"
    "                      default the first variable whose action lists name METHOD\n"
    "  --json              answer in JSON (the help is text only)\n"
    "  --trace             also the host calls, variable reads and diagnostics lines\n"
    "                      of the run (abort methods' included), under \"trace\"\n"
    "\n"
    "Answers and transmitter answers that the run leaves unused are reported.\n"
    "\n"
    "Examples:\n"
    "  ddhost run loop_test --set primary_variable_code=0 --answer 2 --answer 4.5\n"
    "  ddhost run __QRV__pre_upload --set QRVsingleStorage___DTMvisibility=1 \\\n"
    "      --reply 174=no-device --json\n";

}  // namespace

std::string overviewHelp() { return kOverview; }

// Serves both "ddhost help TOPIC" and the check in parseOptions that a topic exists. "help" maps
// to the overview, and any other unknown name gets nothing.
std::optional<std::string> commandHelp(std::string_view command) {
    if (command == "overview") return kOverviewHelp;
    if (command == "info") return kInfoHelp;
    if (command == "registry") return kRegistryHelp;
    if (command == "describe") return kDescribeHelp;
    if (command == "run") return kRunHelp;
    if (command == "help") return kOverview;
    return std::nullopt;
}

std::string helpPointer(std::string_view command) {
    // Only the five real commands get a command-specific pointer; "help", an unknown name or no
    // name at all gets the general one.
    if (isCommand(command)) return "Try 'ddhost help " + std::string(command) + "'.";
    return "Try 'ddhost --help'.";
}

refhost::ScriptedReply parseReplyAnswer(std::string_view text) {
    refhost::ScriptedReply r;
    // Only this exact spelling means no-device. Other spellings are caught below and rejected with
    // a hint.
    if (text == "no-device") {
        r.noDevice = true;
        return r;
    }
    if (spellsNoDevice(text))
        throw UsageError{"--reply takes CODE[,DEVSTATUS[,COMMSTATUS]] or no-device, not \"" + excerpt(text) +
                         "\" (did you mean no-device?)"};
    // Splits at every comma, keeping empty parts. "5," gives "5" and "", and the empty part then
    // goes to parseInteger as DEVSTATUS; "" alone gives one empty CODE part.
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // More than three parts, such as "1,2,3,4", is rejected before any number is read.
    if (parts.size() > 3)
        throw UsageError{"--reply takes CODE[,DEVSTATUS[,COMMSTATUS]] or no-device, not \"" + excerpt(text) + "\""};
    r.responseCode = static_cast<std::int32_t>(parseInteger(parts[0], 0, 255, "--reply CODE"));
    if (parts.size() > 1)
        r.deviceStatus = static_cast<std::int32_t>(parseInteger(parts[1], 0, 255, "--reply DEVSTATUS"));
    if (parts.size() > 2)
        r.commStatus = static_cast<std::int32_t>(parseInteger(parts[2], 0, 255, "--reply COMMSTATUS"));
    // After each number passes its own 0 to 255 range check, refhost::replyProblem checks the
    // reply as a whole. Its message becomes the usage error.
    if (auto problem = refhost::replyProblem(r)) throw UsageError{"--reply: " + *problem};
    return r;
}

Options parseOptions(std::span<char* const> argv) {
    Options o;
    bool namesOnly = false, help = false, version = false;
    std::vector<std::string> given;  // the options given, in order, to check against the command
    try {
        for (std::size_t i = 0; i < argv.size(); ++i) {
            const std::string a = argv[i];
            // A word not starting with '-', a bare "-", or anything after "--" is positional. The
            // first becomes the command and the rest become names, so "run loop_test" sets command
            // "run" and names {"loop_test"}.
            if (namesOnly || a.size() < 2 || a[0] != '-') {
                if (o.command.empty())
                    o.command = a;
                else
                    o.names.push_back(a);
                continue;
            }
            if (a == "--") {
                namesOnly = true;
                continue;
            }
            // --name VALUE or --name=VALUE
            const std::size_t eq = a.find('=');
            // For "--set=a=b" the split is at the first '=', so the name is "--set" and the inline
            // value is "a=b".
            const std::string name = a.substr(0, eq);
            std::optional<std::string> inlineValue;
            if (eq != std::string::npos) inlineValue = a.substr(eq + 1);
            // Without an inline value, the next argument is taken whatever it looks like, so
            // "--answer -1" gives "-1" rather than treating it as an option.
            auto value = [&]() -> std::string {
                if (inlineValue) return *inlineValue;
                if (i + 1 >= argv.size()) throw UsageError{name + " needs a value"};
                return argv[++i];
            };
            auto flag = [&] {
                if (inlineValue) throw UsageError{name + " takes no value"};
            };
            // --help, --version and --module are handled before `given` is filled, so they are
            // never checked against the command.
            if (name == "--help" || name == "-h") {
                flag();
                help = true;
                continue;
            }
            if (name == "--version") {
                flag();
                version = true;
                continue;
            }
            if (name == "--module") {
                o.module = value();
                // Also catches "--module=" and "--module ''".
                if (o.module->empty()) throw UsageError{"--module needs a path"};
                continue;
            }
            given.push_back(name);
            if (name == "--json") {
                flag();
                o.json = true;
            } else if (name == "--trace") {
                flag();
                o.trace = true;
            } else if (name == "--in-abort") {
                flag();
                o.inAbort = true;
            } else if (name == "--set") {
                o.sets.push_back(parseSet(value(), name));
            } else if (name == "--device") {
                o.devices.push_back(parseSet(value(), name));
            } else if (name == "--answer") {
                // The label counts answers from 1, so a bad second answer is reported as "the 2nd
                // --answer".
                o.answers.push_back(parseValue(value(), "the " + ordinal(o.answers.size() + 1) + " --answer"));
            } else if (name == "--reply") {
                o.replies.push_back(parseReply(value()));
            } else if (name == "--abort-at") {
                o.abortAt = static_cast<std::size_t>(parseInteger(value(), 1, 1000000000, "--abort-at"));
            } else if (name == "--action-of") {
                o.actionOf = value();
            } else {
                // Only options never checked against the command reach this branch. An option
                // known here but not accepted by the command fails later, with the command named.
                throw UsageError{"unknown option " + excerpt(name)};
            }
        }
    } catch (UsageError& e) {
        // The command is attached only when one was named validly, so helpPointer never points at
        // the help of an unknown command.
        if (e.command.empty() && isCommand(o.command)) e.command = o.command;
        throw;
    }

    // "ddhost help" gives topic "" (the overview), and "ddhost help run" gives topic "run". Two
    // names, or an unknown one, is a usage error.
    if (o.command == "help") {
        if (o.names.size() > 1) throw UsageError{"help takes one command"};
        o.helpTopic = o.names.empty() ? "" : o.names.front();
        if (!o.helpTopic.empty() && !commandHelp(o.helpTopic))
            throw UsageError{"no command " + excerpt(o.helpTopic) + " to help with"};
    } else if (help) {
        if (!o.command.empty() && !isCommand(o.command)) throw UsageError{"unknown command " + excerpt(o.command)};
        o.helpTopic = o.command;
        o.command = "help";
    }
    if (o.command == "help") {
        // A script that asks for JSON is told that the help has none, rather than
        // handed text.
        if (o.json) throw UsageError{"help takes no --json option: the help is text only", o.helpTopic};
        return o;
    }
    // --version comes after help, so "ddhost --help --version" prints help.
    if (version) {
        // --version stands alone (with --json and --module): anything else beside
        // it is a usage error, as a name given to overview is, not ignored.
        if (!o.command.empty()) throw UsageError{"--version takes no command or names"};
        // Only --json may go with --version; --module was never recorded in `given`.
        for (const std::string& option : given)
            if (option != "--json") throw UsageError{"--version takes no " + option + " option"};
        o.command = "version";
        return o;
    }
    if (o.command.empty()) throw UsageError{"no command given"};
    if (!isCommand(o.command)) throw UsageError{"unknown command " + excerpt(o.command)};
    // Each recorded option is checked against what the command accepts, and the first one it does
    // not accept fails. For example, "describe --reply 1=0" gives "describe takes no --reply
    // option".
    for (const std::string& option : given)
        if (!takes(o.command, option)) throw UsageError{o.command + " takes no " + option + " option", o.command};
    if ((o.command == "overview" || o.command == "info" || o.command == "registry") && !o.names.empty())
        throw UsageError{o.command + " takes no item names", o.command};
    // run needs exactly one name, the method. describe takes any number of names, including none.
    if (o.command == "run" && o.names.size() != 1)
        throw UsageError{o.names.empty() ? "run needs a method name" : "run takes one method name", o.command};
    return o;
}

}  // namespace ddhost
