// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "historyfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first size of readHistory's buffer; it is doubled for as long as a single line fills the
// whole buffer.
constexpr qsizetype ReadPiece = 1 << 20;

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    // Takes the descriptor over. A negative one, from a failed open, is kept so that fd() can be
    // checked, and nothing is closed for it.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The bytes of the path in the local file-name encoding, as the POSIX calls here expect them.
QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

// Writes all the bytes with one write(2); a short write is the disk running full.
int writeWhole(int fd, QByteArrayView bytes) {
    // Only a write interrupted by a signal is tried again. The rest of a short write is not sent
    // in a second call, so the bytes are never sent in two writes. Returns 0 on success, otherwise
    // an errno value.
    ssize_t written;
    do
        written = ::write(fd, bytes.data(), size_t(bytes.size()));
    while (written < 0 && errno == EINTR);
    if (written < 0)
        return errno;
    return written == bytes.size() ? 0 : ENOSPC;
}

}  // namespace

QString HistoryFile::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/klangvik/answers.csv");
}

HistoryFile::HistoryFile(QString path) : m_path(std::move(path)) {}

bool HistoryFile::exists() const {
    return QFileInfo::exists(m_path);
}

QString HistoryFile::create() const {
    std::error_code folderError;
    // Makes every missing folder above the file; folders that already exist are fine. Failure
    // comes back through folderError instead of an exception.
    std::filesystem::create_directories(
        std::filesystem::path(nativePath(QFileInfo(m_path).absolutePath()).toStdString()),
        folderError);
    if (folderError)
        return errorText(Action::Create, m_path, folderError.value());
    const QByteArray path = nativePath(m_path);
    // O_EXCL makes open fail with EEXIST whenever anything stands at the path, so an existing file
    // is neither truncated nor given a second header. 0644 is reduced by the umask.
    const Descriptor file(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (file.fd() < 0) {
        const int error = errno;
        struct stat info;
        // An existing file there counts as success. A directory is reported as EISDIR. If stat
        // fails, EEXIST goes to errorText, which gives it the same reason as ENOTDIR.
        if (error == EEXIST && ::stat(path.constData(), &info) == 0)
            return S_ISDIR(info.st_mode) ? errorText(Action::Create, m_path, EISDIR) : QString();
        return errorText(Action::Create, m_path, error);
    }
    // The half-made file is unlinked because exists() would otherwise report saving as on for a
    // file with no complete header.
    if (const int error = writeWhole(file.fd(), HistoryHeader)) {
        ::unlink(path.constData());  // our own, and holding no answer yet
        return errorText(Action::Create, m_path, error);
    }
    return {};
}

QString HistoryFile::append(const AnswerRecord& answer) const {
    // No header is passed, so appendLine opens without O_CREAT and fails with ENOENT once the file
    // is gone.
    return appendLine(m_path, formatHistoryLine(answer));
}

QString HistoryFile::remove() const {
    return removeFile(m_path);
}

// Common error numbers get a reason of their own; any other number falls to strerror in the local
// encoding. The action chooses the sentence, and the path is shown with native separators.
QString HistoryFile::errorText(Action action, const QString& path, int error) {
    QString reason;
    switch (error) {
        case EACCES:
        case EPERM:
            reason = tr("åtkomst nekas");
            break;
        case EISDIR:
            reason = tr("det är en mapp");
            break;
        case ENOENT:
            reason = tr("filen eller mappen finns inte");
            break;
        case ENOTDIR:
        case EEXIST:
            reason = tr("en del av sökvägen är ingen mapp");
            break;
        case ENOSPC:
        case EDQUOT:
            reason = tr("disken är full");
            break;
        case EROFS:
            reason = tr("filsystemet är skrivskyddat");
            break;
        default:
            reason = QString::fromLocal8Bit(std::strerror(error));
    }
    const QString file = QDir::toNativeSeparators(path);
    switch (action) {
        case Action::Create:
            return tr("Det går inte att skapa filen %1: %2.").arg(file, reason);
        case Action::Append:
            return tr("Det går inte att spara i filen %1: %2.").arg(file, reason);
        case Action::Read:
            return tr("Det går inte att läsa filen %1: %2.").arg(file, reason);
        case Action::Remove:
            return tr("Det går inte att radera filen %1: %2.").arg(file, reason);
    }
    return {};
}

QString appendLine(const QString& path, QByteArray line, QByteArrayView header) {
    // Only a call with a header may create the file.
    const int create = header.isEmpty() ? 0 : O_CREAT;
    const Descriptor file(
        ::open(nativePath(path).constData(), O_RDWR | O_APPEND | O_CLOEXEC | create, 0644));
    if (file.fd() < 0)
        return HistoryFile::errorText(HistoryFile::Action::Append, path, errno);
    struct stat info;
    if (::fstat(file.fd(), &info) != 0)
        return HistoryFile::errorText(HistoryFile::Action::Append, path, errno);
    // Starts as a line end, so an empty file counts as one that ends in a line end.
    char last = '\n';
    // pread reads the final byte without moving the file offset.
    if (info.st_size > 0 && ::pread(file.fd(), &last, 1, info.st_size - 1) != 1)
        return HistoryFile::errorText(HistoryFile::Action::Append, path, errno);
    // An empty file, whether just made or found empty, gets the header before the line. A file
    // whose last byte is not LF, such as one ending "...,1,8", gets an LF before the line. Either
    // prefix goes out in the same single write.
    if (info.st_size == 0)
        line.prepend(header.toByteArray());
    else if (last != '\n')
        line.prepend('\n');  // after a torn line
    if (const int error = writeWhole(file.fd(), line))
        return HistoryFile::errorText(HistoryFile::Action::Append, path, error);
    return {};
}

QString removeFile(const QString& path) {
    // ENOENT counts as success, so removing twice reports nothing.
    if (::unlink(nativePath(path).constData()) != 0 && errno != ENOENT)
        return HistoryFile::errorText(HistoryFile::Action::Remove, path, errno);
    return {};
}

HistoryRead readHistory(const QString& path) {
    HistoryRead read;
    // When open fails, fstat is not called, so errno still holds open's reason.
    const Descriptor file(::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC));
    struct stat info;
    if (file.fd() < 0 || ::fstat(file.fd(), &info) != 0) {
        read.error = HistoryFile::errorText(HistoryFile::Action::Read, path, errno);
        return read;
    }
    // A directory can be opened read-only; this check reports it as EISDIR before reading is
    // tried.
    if (S_ISDIR(info.st_mode)) {
        read.error = HistoryFile::errorText(HistoryFile::Action::Read, path, EISDIR);
        return read;
    }
    // No line holding an answer is shorter, so the records never move while
    // they are read; what is left over is given back at the end.
    read.records.reserve(size_t(info.st_size / ShortestHistoryLine + 1));
    // Holds the unparsed end of the last piece, followed by the new bytes. Qt::Uninitialized skips
    // zeroing memory that read overwrites anyway.
    QByteArray buffer(ReadPiece, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        // The buffer is full only when no whole line could be used from it, so doubling lets a
        // line of any length fit in the end.
        if (filled == buffer.size())
            buffer.resize(2 * buffer.size());  // a line longer than the piece
        const ssize_t got =
            ::read(file.fd(), buffer.data() + filled, size_t(buffer.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        // The records already read are kept in read along with the error.
        if (got < 0) {
            read.error = HistoryFile::errorText(HistoryFile::Action::Read, path, errno);
            break;
        }
        filled += got;
        // A read of zero bytes is the end of the file; it tells readHistoryLines to treat an
        // unfinished last line as final.
        const bool atEnd = got == 0;
        const qsizetype used =
            readHistoryLines(QByteArrayView(buffer.constData(), filled), atEnd, read);
        // The used bytes are dropped and the unfinished line moves to the front. With 1,048,576
        // bytes filled and 1,048,500 used, 76 bytes move, and the next read appends to them.
        filled -= used;
        std::memmove(buffer.data(), buffer.constData() + used, size_t(filled));
        if (atEnd)
            break;
    }
    read.records.shrink_to_fit();
    return read;
}
