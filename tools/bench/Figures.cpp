#include "Figures.h"

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace Bench {

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kibibytes
}

double LiveHeapMiB() {
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

double MillisecondsSinceProcessStart() {
    // The 22nd field of the process's status line is its start, in clock ticks since the machine booted.
    std::ifstream file("/proc/self/stat");
    std::string line;
    std::getline(file, line);
    // The second field is the program's name in parentheses, which may hold spaces; count from its end.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int index = 3; index < 22; ++index) rest >> field;
    unsigned long long startTicks = 0;
    rest >> startTicks;

    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(startTicks) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace Bench
