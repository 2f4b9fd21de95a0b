/*
 * Tests how BindOnce() and BindRepeating() order arguments, treat receivers and keep or consume
 * what was bound. Counter is the method receiver and hands out weak pointers to itself, while
 * Concat shows the argument order in the string it writes and that string's length in its result.
 * The cases share no state.
 */
#include "base/functional/bind.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/functional/callback.h"
#include "base/functional/callback_helpers.h"
#include "base/memory/weak_ptr.h"

namespace base {
namespace {

class Counter {
 public:
  void Add(int n) { total_ += n; }
  int AddAndGet(int n) {
    total_ += n;
    return total_;
  }
  int Get() const { return total_; }
  WeakPtr<Counter> GetWeakPtr() { return weak_factory_.GetWeakPtr(); }

 private:
  int total_ = 0;
  // Declared last so that it is destroyed first, which invalidates the weak pointers before total_
  // goes away.
  WeakPtrFactory<Counter> weak_factory_{this};
};

int Concat(const std::string& a, int b, std::string* out) {
  *out = a + std::to_string(b);
  return static_cast<int>(out->size());
}

TEST(BindTest, BoundArgumentsComeFirstThenCallArguments) {
  std::string out;
  OnceCallback<int(int, std::string*)> cb = BindOnce(&Concat, std::string("x"));
  EXPECT_EQ(2, std::move(cb).Run(7, &out));
  EXPECT_EQ("x7", out);

  // The literal is stored as a const char* and converted to std::string on each run. Two runs with
  // equal results show that bound values are kept.
  RepeatingCallback<int(std::string*)> rcb = BindRepeating(&Concat, "ab", 12);
  EXPECT_EQ(4, rcb.Run(&out));
  EXPECT_EQ(4, rcb.Run(&out));
  EXPECT_EQ("ab12", out);
}

TEST(BindTest, MethodsWithUnretainedAndConstReceivers) {
  Counter counter;
  RepeatingCallback<void(int)> add = BindRepeating(&Counter::Add, Unretained(&counter));
  add.Run(2);
  add.Run(3);
  EXPECT_EQ(5, BindOnce(&Counter::Get, Unretained(&counter)).Run());
  EXPECT_EQ(6, BindOnce(&Counter::AddAndGet, Unretained(&counter), 1).Run());
}

TEST(BindTest, WeakReceiverCancelsTheCallback) {
  auto counter = std::make_unique<Counter>();
  RepeatingClosure cb = BindRepeating(&Counter::Add, counter->GetWeakPtr(), 1);
  EXPECT_FALSE(cb.IsCancelled());
  cb.Run();
  EXPECT_EQ(1, counter->Get());
  counter.reset();
  EXPECT_TRUE(cb.IsCancelled());
  cb.Run();  // Must not touch the destroyed receiver.
}

TEST(BindTest, MoveOnlyArgumentsAndLambdas) {
  auto p = std::make_unique<int>(41);
  OnceCallback<int(int)> cb =
      BindOnce([](std::unique_ptr<int> v, int add) { return *v + add; }, std::move(p));
  EXPECT_EQ(42, std::move(cb).Run(1));
  EXPECT_TRUE(cb.is_null());

  int calls = 0;
  RepeatingClosure repeating = BindRepeating([](int* c) { ++*c; }, &calls);
  // The copy converts to a once callback that shares the repeating state, so both runs add to
  // calls.
  OnceClosure once = repeating;
  std::move(once).Run();
  repeating.Run();
  EXPECT_EQ(2, calls);

  OnceCallback<void(int)> nothing = DoNothing();
  std::move(nothing).Run(3);
}

}  // namespace
}  // namespace base
