/*
 * Checks how a store of results orders, replaces, merges, sorts, renames, deletes and archives its
 * entries. The fixture supplies three strength sets and the cases A and B, which the store is
 * given to order by. Tests fill the store through add() and mostly compare listing(), so each
 * expected index depends on the calls before it.
 */
#include "orucalc/calc_res_array.h"

#include "methods/method_table.h"
#include "model/cases/case_array.h"
#include "model/cases/condition_list.h"
#include "support/archives.h"

namespace oru::test {
namespace {

class ResultStore : public testing::Test {
protected:
    ResultStore() {
        conditions.strengthSets.resize(3);
        for (const char* name : {"A", "B"}) cases.Add({}).name = name;
    }

    int add(CCalcResArray& to, const char* name, int strengthSet, int method, double fs = 1) {
        CCase result;
        result.name = name;
        result.SetCFID(strengthSet);
        result.formula = methodTable()[method].codes;
        result.storedFs = fs;
        return to.Add(&result, &conditions);
    }

    /// Each entry as its name, strength set and method.
    CString listing() const {
        CString text;
        for (int i = 0; i < store.GetSize(); ++i) {
            const CCase& entry = *store.GetAt(i);
            text += format("%s%d/%d ", entry.name.c_str(), entry.strengthSetId, methodIdOf(entry.formula));
        }
        return text;
    }

    CConditionList conditions;
    CCaseArray cases;
    CCalcResArray store;
};

TEST_F(ResultStore, OrdersByStrengthSetAndMethodAndReplacesAMatch) {
    add(store, "B", 1, 5);
    add(store, "A", 1, 3);
    EXPECT_EQ(add(store, "B", 1, 0), 0);
    EXPECT_EQ(add(store, "B", 0, 18), 0);
    // Name, strength set and method equal those of the first entry added, which two insertions at
    // the front have moved to index 2. The factor 1.5 replaces its value and no fifth entry
    // appears.
    EXPECT_EQ(add(store, "B", 1, 5, 1.5), 2);
    EXPECT_EQ(listing(), "B0/18 B1/0 B1/5 A1/3 ");
    EXPECT_EQ(store.GetAt(2)->storedFs, 1.5);

    CCalcResArray other;
    add(other, "A", 1, 3);
    add(other, "A", 2, 3);
    // Only A2/3 is new, since A1/3 is already stored.
    EXPECT_EQ(store.Add(&other, &conditions), 1);
    EXPECT_EQ(store.Add(&store, &conditions), 0);
}

TEST_F(ResultStore, FindsAMatchAfterASortByName) {
    add(store, "B", 0, 0);
    add(store, "A", 0, 0);
    add(store, "A", 2, 0);
    store.SortCalcRes(2, &conditions, &cases);
    EXPECT_EQ(listing(), "B0/0 A0/0 A2/0 ");
    store.SortCalcRes(CCalcResArray::ByCaseName, &conditions, &cases);
    // In name order the match lies last. A search that presumed another order could miss it and
    // store a duplicate.
    EXPECT_EQ(add(store, "B", 0, 0), 2);
    EXPECT_EQ(listing(), "A0/0 A2/0 B0/0 ");
    store.SortCalcRes(CCalcResArray::ByStrengthSet, &conditions, &cases);
    EXPECT_EQ(listing(), "A0/0 B0/0 A2/0 ");
}

TEST_F(ResultStore, RenamesAndDeletes) {
    add(store, "A", 0, 0, 1.1);
    add(store, "B", 0, 0, 2.2);
    add(store, "B", 1, 0);
    add(store, "C", 1, 0);
    store.ChangeCasename("B", "A");
    // Renaming makes two entries A0/0, with 1.1 and 2.2. The first survives, and three entries
    // remain.
    EXPECT_EQ(store.DeleteSameResCase(&conditions), 3);
    EXPECT_EQ(store.GetAt(0)->storedFs, 1.1);

    EXPECT_EQ(store.RemoveAt(3), nullptr);
    // The caller owns what RemoveAt returns, hence the unique_ptr.
    EXPECT_EQ(std::unique_ptr<CCase>(store.RemoveAt(2))->name, "C");
    // The result is the number of entries left: C has already gone, so both A remain.
    EXPECT_EQ(store.DeleteCase("C"), 2);
    EXPECT_EQ(store.DeleteCase("A"), 0);
}

TEST_F(ResultStore, IsStoredAndRefusesAFalseCount) {
    add(store, "A", 0, 6);
    add(store, "B", 1, 15);
    const CString before = listing();
    expectErrorWhenCutShort(store);
    loadFrom(storedBytes(store), store);
    EXPECT_EQ(listing(), before);
    for (const int count : {-1, 1 << 30}) EXPECT_THROW(loadFrom(bytesOf(count), store), CArchiveException);
}

}  // namespace
}  // namespace oru::test
