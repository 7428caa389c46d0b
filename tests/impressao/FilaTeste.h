#pragma once
// A printer of the test's own: a CUPS queue to a network printer on a loopback port, where a
// listener in the test keeps every job that arrives. The queue is removed when the object goes,
// also when the test fails.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace quadrel::teste {

// Whether this machine can run the printing tests (CUPS running, root to add queues); `motivo`
// says why not. With QUADREL_EXIGE_CUPS set (the test command as root, CI) they must run.
bool CupsDisponivel(std::string& motivo);

// Skips the test with the reason, or fails it where CUPS is required.
class TTesteCups : public ::testing::Test {
 protected:
  void SetUp() override;
};

class TFilaTeste {
 public:
  TFilaTeste();
  ~TFilaTeste();
  TFilaTeste(const TFilaTeste&) = delete;
  TFilaTeste& operator=(const TFilaTeste&) = delete;

  const std::string& Nome() const { return FNome; }
  // The bytes of the next job to arrive whole (its connection closed), or what arrived when
  // `limite` passes (the test then fails).
  std::string Recebe(std::chrono::seconds limite = std::chrono::seconds(30));
  // The jobs CUPS holds for the queue, finished ones included: a refused or abandoned job
  // leaves none.
  int Trabalhos() const;
  // The queue refuses new jobs, as a printer taken out of service does.
  void RecusaTrabalhos();

 private:
  void Escuta();

  std::string FNome;
  int FSocket = -1;
  std::atomic<bool> FParar{false};
  std::mutex FMutex;
  std::condition_variable FChegou;
  std::deque<std::string> FRecebidos;
  std::thread FOuvinte;
};

// The text pdftotext reads from a PDF document.
std::string TextoDoPdf(const std::string& pdf);

}  // namespace quadrel::teste
