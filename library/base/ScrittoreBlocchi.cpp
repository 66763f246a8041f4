#include "library/base/ScrittoreBlocchi.h"

#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace qx {

bool ScrittoreBlocchi::Avvia(std::FILE* f) {
  if (Avviato()) return true;
  f_ = f;
  pieno_ = fine_ = guasto_ = false;
  errore_ = 0;
  sigset_t tutti, prima;
  sigfillset(&tutti);
  pthread_sigmask(SIG_SETMASK, &tutti, &prima);  // the new thread inherits the mask
  try {
    thread_ = std::thread([this] { Scrivi(); });
  } catch (const std::system_error&) {
  }
  pthread_sigmask(SIG_SETMASK, &prima, nullptr);
  return Avviato();
}

void ScrittoreBlocchi::Scrivi() {
  std::unique_lock<std::mutex> l(m_);
  for (;;) {
    cv_.wait(l, [this] { return pieno_ || fine_; });
    // The thread ends only with the slot empty, so a pending block is written even once fine_ is
    // set.
    if (!pieno_) return;
    // The write needs no lock: while pieno_ is set, Consegna leaves blocco_ alone.
    l.unlock();
    const bool scritto = std::fwrite(blocco_.data(), 1, blocco_.size(), f_) == blocco_.size();
    const int e = errno;
    l.lock();
    if (!scritto && !guasto_) {
      guasto_ = true;
      errore_ = e;
    }
    blocco_.clear();
    pieno_ = false;
    cv_.notify_all();
  }
}

void ScrittoreBlocchi::Consegna(std::string& blocco) {
  {
    std::unique_lock<std::mutex> l(m_);
    cv_.wait(l, [this] { return !pieno_; });
    // The writer's storage as large as the caller's, so that no block makes it grow again.
    if (blocco_.capacity() < blocco.size()) blocco_.reserve(blocco.capacity());
    blocco_.assign(blocco);
    pieno_ = true;
  }
  cv_.notify_all();
  blocco.clear();
}

bool ScrittoreBlocchi::Attendi(int& errore) {
  std::unique_lock<std::mutex> l(m_);
  cv_.wait(l, [this] { return !pieno_; });
  errore = errore_;
  return !guasto_;
}

bool ScrittoreBlocchi::Ferma(int& errore) {
  const bool ok = Attendi(errore);
  if (Avviato()) {
    {
      std::lock_guard<std::mutex> l(m_);
      fine_ = true;
    }
    cv_.notify_all();
    thread_.join();
    blocco_ = std::string();  // the last block's storage goes with the thread
  }
  return ok;
}

ScrittoreBlocchi::~ScrittoreBlocchi() {
  int errore = 0;
  Ferma(errore);
}

}  // namespace qx
