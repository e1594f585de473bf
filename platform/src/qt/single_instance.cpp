// The single-instance hand-over over a local socket: the first copy listens in a folder only its user may
// enter, a later copy connects, writes its file paths (each ended by a zero byte) and closes; the first copy
// collects a connection's bytes until it closes, or until they pass the bound of one request, and then
// hands the paths on. Each side gives or takes paths only when the other end runs as the same user.
#include "platform/single_instance.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kConnectMillis = 1000;
constexpr int kWriteMillis = 3000;

std::unique_ptr<QLocalServer> gServer;
HandedFilesProc gHandedFilesProc = nullptr;
void* gHandedFilesUserData = nullptr;

// The folder of the temporary folder the hand-over would have used but that is not this user's own (another
// user made it first, or others may enter it); empty when there is none.
std::string gRefusedFolder;

// A folder no other user may enter or write: this user's own, no link, with no rights for group or others.
bool IsPrivateFolder(const std::string& folder) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

// The user's own folder in the temporary folder, made with no rights for others; empty when it is not
// private (another user made the folder of that name first, say).
std::string PrivateTemporaryFolder() {
    const char* temp = std::getenv("TMPDIR");
    const std::string base = temp && temp[0] == '/' ? temp : "/tmp";
    const std::string folder = base + "/orvalis-" + std::to_string(::getuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    if (IsPrivateFolder(folder)) return folder;
    gRefusedFolder = folder;
    return {};
}

// A socket's whole path must fit the address it is bound to; a longer one cannot be listened on. The
// toolkit's listener takes a path only with a byte to spare beyond its ending zero: a path one byte short of
// the address would be connected to but never listened on, and a second start would find nobody there.
std::string SocketPathIn(const std::string& folder, const std::string& key) {
    if (folder.empty()) return {};
    const std::string path = folder + "/orvalis-" + key;
    return path.size() + 1 < sizeof(sockaddr_un::sun_path) ? path : std::string();
}

QString SocketName(const std::string& key) {
    return QString::fromStdString(HandOverSocketPath(key));
}

// One connection's request as it comes in.
struct Request : HandOverRequest {
    bool handedOn = false;
};

// Takes what has arrived, never more than one request may hold; past that the connection is dropped.
void ReadRequest(QLocalSocket* socket, Request& request) {
    if (request.cutOff) return;
    const QByteArray chunk = socket->read(qint64(HandOverRoom(request)));
    if (TakeHandOverBytes(request,
                          std::span(reinterpret_cast<const UInt8*>(chunk.constData()), size_t(chunk.size())),
                          socket->bytesAvailable() > 0))
        socket->abort();
}

void HandOn(QLocalSocket* socket, Request& request) {
    if (request.handedOn) return;
    request.handedOn = true;
    socket->deleteLater();
    HandOverRefusals refused;
    const std::vector<std::string> files = SplitHandedPaths(request.bytes, request.cutOff, refused);
    request.bytes.clear();
    if (gHandedFilesProc) gHandedFilesProc(files, refused, gHandedFilesUserData);
}

void AcceptConnection() {
    while (QLocalSocket* socket = gServer->nextPendingConnection()) {
        // Another user's program is given nothing to hand on.
        if (!PeerIsThisUser(int(socket->socketDescriptor()))) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto request = std::make_shared<Request>();
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, request] {
            ReadRequest(socket, *request);
            if (request->cutOff) HandOn(socket, *request);
        });
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, request] {
            ReadRequest(socket, *request);
            HandOn(socket, *request);
        });
    }
}

} // namespace

size_t HandOverRoom(const HandOverRequest& request) {
    return request.bytes.size() < kMaxHandedBytes ? kMaxHandedBytes - request.bytes.size() : 0;
}

bool TakeHandOverBytes(HandOverRequest& request, std::span<const UInt8> chunk, bool more) {
    if (request.cutOff) return true;
    const size_t taken = std::min(chunk.size(), HandOverRoom(request));
    request.bytes.insert(request.bytes.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(taken));
    if ((more || taken < chunk.size()) && request.bytes.size() >= kMaxHandedBytes) request.cutOff = true;
    return request.cutOff;
}

std::vector<std::string> SplitHandedPaths(std::span<const UInt8> bytes, bool cutOff,
                                          HandOverRefusals& refused) {
    refused = HandOverRefusals{};
    refused.cutOff = cutOff;
    std::vector<std::string> files;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = start;
        while (end < bytes.size() && bytes[end] != 0)
            ++end;
        // The unended tail of a request that was cut off is a fragment of a path, not a path.
        if (end == bytes.size() && cutOff) break;
        const size_t length = end - start;
        if (length > 0) {
            if (length > kMaxHandedPathBytes || files.size() >= kMaxHandedFiles)
                ++refused.filesLeftOut;
            else
                files.emplace_back(reinterpret_cast<const char*>(bytes.data() + start), length);
        }
        start = end + 1;
    }
    return files;
}

// The socket lies in the user's runtime folder, or where that is not private or too deep for a socket's
// path, in a folder of the user's own in the temporary folder.
std::string HandOverSocketPath(const std::string& key) {
    gRefusedFolder.clear();
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime && runtime[0] == '/' && IsPrivateFolder(runtime)) {
        if (std::string path = SocketPathIn(runtime, key); !path.empty()) return path;
    }
    return SocketPathIn(PrivateTemporaryFolder(), key);
}

std::string RefusedHandOverFolder() {
    return gRefusedFolder;
}

bool PeerIsThisUser(int socket) {
    ucred peer{};
    socklen_t length = sizeof peer;
    if (socket < 0 || ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0) return false;
    return length == sizeof peer && peer.uid == ::getuid();
}

OSErr HandFilesToRunningCopy(const std::string& key, const std::vector<std::string>& files) {
    const QString name = SocketName(key);
    if (name.isEmpty()) return fnfErr;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectMillis)) return fnfErr;
    // Whoever listens there must be this user's own program: another user's is told no path.
    if (!PeerIsThisUser(int(socket.socketDescriptor()))) {
        socket.abort();
        return permErr;
    }
    QByteArray bytes;
    for (const std::string& file : files) {
        bytes.append(file.data(), qsizetype(file.size()));
        bytes.append('\0');
    }
    socket.write(bytes);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kWriteMillis)) {
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWriteMillis);
    return noErr;
}

SingleInstanceResult ClaimSingleInstance(const std::string& key, const std::vector<std::string>& files,
                                         HandedFilesProc proc, void* userData) {
    if (!QCoreApplication::instance()) return kSingleInstanceUnusable;
    const QString name = SocketName(key);
    if (name.isEmpty()) return kSingleInstanceUnusable;
    const OSErr handed = HandFilesToRunningCopy(key, files);
    if (handed == noErr) return kHandedToRunningCopy;
    // Something of another user's listens there: this copy runs on alone, its files its own to open.
    if (handed == permErr) return kSingleInstanceUnusable;
    ReleaseSingleInstance();
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered, so a socket file left by a copy that crashed is stale.
    if (!server->listen(name)) {
        QLocalServer::removeServer(name);
        if (!server->listen(name)) return kSingleInstanceUnusable;
    }
    gHandedFilesProc = proc;
    gHandedFilesUserData = userData;
    gServer = std::move(server);
    QObject::connect(gServer.get(), &QLocalServer::newConnection, gServer.get(), AcceptConnection);
    return kFirstInstance;
}

void ReleaseSingleInstance() {
    if (!gServer) return;
    gServer->close();
    gServer.reset();
    gHandedFilesProc = nullptr;
    gHandedFilesUserData = nullptr;
}
