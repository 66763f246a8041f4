/*
 * Takes an exclusive flock on a folder by polling, so that the wait can notice stop signals and
 * report a delay. The lock belongs to the open descriptor kept in fd_, and closing that descriptor
 * gives it up.
 */
#include "library/base/CartellaRiservata.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "library/base/Interruzione.h"

namespace qx {

namespace {

// Device and inode identify the folder even when two paths spell it differently; a failed fstat
// counts as different.
bool StessaCartella(int a, int b) {
  struct stat sa, sb;
  return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace

CartellaRiservata::~CartellaRiservata() {
  if (fd_ >= 0) ::close(fd_);  // releases the lock
}

bool CartellaRiservata::Riserva(const std::string& cartella, int GiaRiservata, double Secondi,
                                const std::function<void()>& InAttesa) {
  const int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  if (GiaRiservata >= 0 && StessaCartella(fd, GiaRiservata)) {
    ::close(fd);
    // fd_ stays as it was, so the lock remains with the holder of GiaRiservata.
    return true;
  }
  const auto inizio = std::chrono::steady_clock::now();
  bool detto = false;
  // LOCK_NB makes each attempt return at once; a blocking call would keep InAttesa from being
  // called on time.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      ::close(fd);
      return false;
    }
    if (const int segnale = SegnaleRicevuto(); segnale != 0) {
      ::close(fd);
      throw Interruzione(segnale);
    }
    const std::chrono::duration<double> atteso = std::chrono::steady_clock::now() - inizio;
    if (!detto && atteso.count() >= Secondi) {
      detto = true;
      if (InAttesa) InAttesa();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // An earlier lock of this object is released only once the new one is held.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return true;
}

}  // namespace qx
