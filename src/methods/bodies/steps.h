#pragma once
// Step groups that bodies of several method groups share.
#include <cstdint>

#include "methods/run.h"

namespace methods {

// The device parameter index that commands 174 and 175 read and write.
inline constexpr const char* kParameterIndex = "variable_array_index_1";
// Command 174 (read_index_parameter_1) and 175 (write_index_parameter_1).
inline constexpr std::int32_t kReadParameter = 174;
inline constexpr std::int32_t kWriteParameter = 175;

// The status policy of the device-access actions, in this order: every response
// code, every device-status bit, every transmitter response code and status bit
// ignored.
void DeviceAccessPolicy(Run& r);
// The status policy of the upload hooks and the global-behaviour methods, in this
// order: a communication error or a device that does not answer aborts; response
// codes and device-status bits are ignored.
void CommAbortPolicy(Run& r);
// Read of parameter n: IAssign(variable_array_index_1, n); SendCommand(174).
void ReadParameter(Run& r, std::int32_t index);
// Write of parameter n: IAssign(variable_array_index_1, n); SendCommand(175).
void WriteParameter(Run& r, std::int32_t index);
// The download guard: no download is running (isDownloadActive = 0).
bool NoDownload(Run& r);
// The online guard: isOnlineLocal > 0; then (read only when it held) no download.
bool OnlineNoDownload(Run& r);

}  // namespace methods
