// Linked into the tests of a kernel built for one instruction set alone (QX_CLONE_AVX2 or
// QX_CLONE_DEFAULT): on a machine that lacks that set every test is skipped.
#include <gtest/gtest.h>

namespace {

class CloneForzato : public ::testing::Environment {
 public:
  void SetUp() override {
#if defined(QX_CLONE_AVX2)
    if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "this machine has no AVX2";
#endif
  }
};

const ::testing::Environment* const kCloneForzato =
    ::testing::AddGlobalTestEnvironment(new CloneForzato);

}  // namespace
