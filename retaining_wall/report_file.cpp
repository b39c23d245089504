#include "retaining_wall/report_file.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/calculation_stopped.h"

namespace retaining_wall {

namespace {

// The text of a system error, for the engineer.
std::string ErrorText(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "没有写入权限";
        case EISDIR: return "这是一个文件夹";
        case ENOENT: return "文件夹不存在";
        case ENOTDIR: return "路径中有一项不是文件夹";
        case ENOSPC: return "磁盘已满";
        case EDQUOT: return "磁盘配额已用完";
        case EROFS: return "文件系统只读";
        case ENAMETOOLONG: return "文件名过长";
        case EFBIG: return "文件超出允许的大小";
        case EIO: return "读写错误";
        default: return "系统错误" + std::to_string(error);
    }
}

// Why a file of this type takes no report, or nothing for a regular file.
std::string NotARegularFile(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "这是一个文件夹";
    if (S_ISFIFO(mode)) return "这是一个命名管道，不是普通文件";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "这是一个设备，不是普通文件";
    return "这不是普通文件";
}

// The first UTF-8 character of text, or the byte itself when it starts no
// well-formed character.
std::string FirstCharacter(std::string_view text) {
    if (text.empty()) return {};
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    if (length > text.size()) length = 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) length = 1;
    }
    return std::string(text.substr(0, length));
}

// An iconv converter, closed when it goes.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (Valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return cd_; }

private:
    iconv_t cd_;
};

// An open file descriptor, closed when it goes unless Close() closed it first.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool Valid() const { return fd_ >= 0; }
    int Get() const { return fd_; }
    // Closes it now; the result of close(2), with errno set on failure.
    int Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd);
    }

private:
    int fd_;
};

// The text in GBK, or the character that GBK cannot hold.
struct GbkText {
    std::string bytes;
    bool ok = false;
    std::string unencodable;  // the UTF-8 character that stopped the encoding
};

GbkText EncodeGbk(std::string_view utf8) {
    GbkText out;
    const Converter converter("GBK", "UTF-8");
    if (!converter.Valid()) return out;
    // GBK takes at most as many bytes as UTF-8 for every character.
    out.bytes.resize(utf8.size() + 16);
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* target = out.bytes.data();
    std::size_t targetLeft = out.bytes.size();
    while (inLeft > 0) {
        if (iconv(converter.Get(), &in, &inLeft, &target, &targetLeft) != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) {
            const std::size_t written = out.bytes.size() - targetLeft;
            out.bytes.resize(out.bytes.size() * 2);
            target = out.bytes.data() + written;
            targetLeft = out.bytes.size() - written;
            continue;
        }
        // EILSEQ or EINVAL: a character GBK lacks, or a broken sequence.
        out.unencodable = FirstCharacter(std::string_view(in, inLeft));
        return out;
    }
    out.bytes.resize(out.bytes.size() - targetLeft);
    out.ok = true;
    return out;
}

// open(2), again when a signal broke it off.
int OpenRetrying(const std::string& path, int flags) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Opens the report file for appending without blocking: an existing file as
// it is, a missing one created. `created` tells whether this call made it.
int OpenForAppend(const std::string& path, bool& created) {
    // O_NONBLOCK: opening a named pipe that nobody reads, or a device that
    // waits, returns at once instead of holding the window.
    constexpr int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    created = false;
    int fd = OpenRetrying(path, flags);
    if (fd >= 0 || errno != ENOENT) return fd;
    fd = OpenRetrying(path, flags | O_CREAT | O_EXCL);
    if (fd >= 0) {
        created = true;
        return fd;
    }
    if (errno != EEXIST) return fd;
    // Made by someone else in between, or a link to a file yet to be made.
    return OpenRetrying(path, flags | O_CREAT);
}

// Gives the file back the length it had before the save, or removes it when
// the save made it. False when that failed too.
bool Restore(const std::string& path, int fd, off_t lengthBefore, bool created) {
    if (created) return ::unlink(path.c_str()) == 0;
    if (fd >= 0) return ::ftruncate(fd, lengthBefore) == 0;
    return ::truncate(path.c_str(), lengthBefore) == 0;
}

}  // namespace

void AppendReportFile(const std::string& path, const walls::CalculationReport& report) {
    const GbkText text = EncodeGbk(report.Joined());
    if (!text.ok) {
        if (text.unencodable.empty()) walls::Stop("系统不支持GBK编码，计算书未保存");
        walls::Stop("字符“" + text.unencodable + "”无法以GBK编码写入，计算书未保存");
    }
    const std::string cannotOpen = "无法打开计算书文件" + path + "：";

    // Only a regular file takes the report. A pipe, a device or a folder is
    // refused before it is opened at all.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (const std::string why = NotARegularFile(info.st_mode); !why.empty()) walls::Stop(cannotOpen + why);
    }
    bool created = false;
    const int opened = OpenForAppend(path, created);
    if (opened < 0) {
        // A pipe that nobody reads (put there after the look above).
        if (errno == ENXIO) walls::Stop(cannotOpen + NotARegularFile(S_IFIFO));
        walls::Stop(cannotOpen + ErrorText(errno));
    }
    FileDescriptor file(opened);
    // What was opened is what is written to: the look above may be stale.
    if (::fstat(file.Get(), &info) != 0) walls::Stop(cannotOpen + ErrorText(errno));
    if (const std::string why = NotARegularFile(info.st_mode); !why.empty()) walls::Stop(cannotOpen + why);
    const off_t lengthBefore = info.st_size;

    // A failed save leaves the file as it was, so that it only ever holds
    // whole reports.
    const auto fail = [&](const std::string& what, int error) {
        const bool restored = Restore(path, file.Valid() ? file.Get() : -1, lengthBefore, created);
        std::string reason = what + path + "失败：" + ErrorText(error) + "，计算书未保存";
        if (!restored) reason += "；文件末尾可能留有不完整的计算书";
        walls::Stop(reason);
    };

    const char* next = text.bytes.data();
    std::size_t left = text.bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(file.Get(), next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) fail("写入计算书文件", written < 0 ? errno : ENOSPC);
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    if (file.Close() != 0) fail("关闭计算书文件", errno);
}

}  // namespace retaining_wall
