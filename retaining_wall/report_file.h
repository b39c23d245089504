#pragma once
// Brandock's report file: the report appended in GBK, the code page of the
// Chinese desktops the report files are read on.

#include <string>

#include "common/calculation_report.h"

namespace retaining_wall {

// Appends every line of the report, each followed by CR LF, to the file in
// GBK, without a byte-order mark. The whole text is encoded first: a character
// that GBK cannot hold writes nothing, and the reason names it. Only a regular
// file is written: a folder, a named pipe or a device is refused at once,
// without waiting on it. The file is opened for appending (created when
// missing) and the text written in one piece. A failure to open, write or
// close ends the save with walls::CalculationStopped and the reason for the
// engineer; when a write or the close fails, the file is cut back to the
// length it had before (a file this save made is removed), so that it only
// ever holds whole reports.
void AppendReportFile(const std::string& path, const walls::CalculationReport& report);

}  // namespace retaining_wall
