/*
 * Checks earthquake records: reading and writing them as CSV, finding their peak and undefined
 * samples, deleting from their list, and storing them in a document. CSV holds the step, the
 * factor and the samples to three decimals, and times are counted from the step. A step that three
 * decimals would change is therefore refused both ways, and a record that loads must save and load
 * back to the same bytes. The stored form depends on the document version, which the storage tests
 * switch for a scope.
 */
#include "orucalc/quake_survey.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <span>

#include "model/files/document_version.h"
#include "support/archives.h"
#include "support/recorders.h"
#include "support/test_files.h"

namespace oru::test {
namespace {

CQuakeSurvey sampleRecord() {
    // The comma in the name and the fourth decimal of 1.2344 are what CSV cannot keep.
    return {.m_name = "地震,1",
            .m_timeStep = 0.25,
            .m_factor = 1.5,
            .m_samples = {{0, 1.2344}, {0.25, -3.5}, {0.5, 2}}};
}

/// A step whose fields are numbered in their stored order.
DatNewmark numberedStep() {
    // A field's number is its place in the stored order, so the constructor sets the tenth and the
    // fifth. Two swapped fields would show in the bytes.
    DatNewmark step(10, 5);
    step.SetAllComp(1, 2, 3);
    step.SetNowJ(4);
    step.SetNowKy(6);
    step.SetMoment(7);
    step.SetNowMdk(8);
    step.SetNowMrk(9);
    step.SetPower(11);
    return step;
}

CString namesOf(const CQuakeSurveyHead& list) {
    CString names;
    // Joined in list order, so one comparison covers both which records are left and how they are
    // arranged.
    for (int i = 0; i < list.GetSize(); ++i) names += list.GetAt(i)->m_name;
    return names;
}

/// A record of `samples` lines at the time step `step`, each of acceleration 1.
std::string csvOf(double step, int samples) {
    std::string text = "a, " + std::to_string(step) + ", 1\n";
    // The time may stay 0, since loading works the times out from the step.
    for (int i = 0; i < samples; ++i) text += "0, 1\n";
    return text;
}

TEST(QuakeCsv, SurvivesOutAndIn) {
    const TemporaryFolder folder;
    ASSERT_TRUE(sampleRecord().SaveCSV(folder.path("a.csv")));
    EXPECT_EQ(readFile(folder.path("a.csv")),
              "\x92\x6E\x90\x6B, 0.250, 1.500\r\n0.000, 1.234\r\n0.250, -3.500\r\n0.500, 2.000\r\n");

    CQuakeSurvey loaded;
    // A step calculated from the former samples no longer applies, so loading has to drop it.
    loaded.AddResult({});
    ASSERT_TRUE(loaded.LoadCSV(folder.path("a.csv")));
    EXPECT_EQ(loaded.m_name, "地震");
    EXPECT_EQ(loaded.m_timeStep, 0.25);
    EXPECT_EQ(loaded.m_factor, 1.5);
    EXPECT_EQ(loaded.m_samples, (Point2DArray{{0, 1.234}, {0.25, -3.5}, {0.5, 2}}));
    EXPECT_EQ(loaded.GetResult(0), nullptr);
}

TEST(QuakeCsv, SkipsBlankLinesAndIgnoresTheTimeColumn) {
    const TemporaryFolder folder;
    CQuakeSurvey record = sampleRecord();
    // Blank header fields give an empty name, the step 0.02 and the factor 1, not the record's
    // former 0.25 and 1.5. The times 7 and 9 become 0 and 0.02, 1.0005 is rounded to 1.001, and
    // the third field is passed over.
    ASSERT_TRUE(record.LoadCSV(folder.write("a.csv", ", , \n7, 1.0005\n\n \r\n9,-2,extra\n")));
    EXPECT_EQ(record.m_name, "");
    EXPECT_EQ(record.m_factor, 1);
    EXPECT_EQ(record.m_samples, (Point2DArray{{0, 1.001}, {0.02, -2}}));
}

TEST(QuakeCsv, AFileSavedAsUtf8LosesItsMarkAndKeepsItsName) {
    const TemporaryFolder folder;
    CQuakeSurvey record;
    // Left in place, the mark would become part of the name, the first field of the file.
    ASSERT_TRUE(record.LoadCSV(folder.write("a.csv", "\xEF\xBB\xBF地震, 0.25, 1.5\r\n0, 1\r\n0.25, 2\r\n")));
    EXPECT_EQ(record.m_name, "地震");
    EXPECT_EQ(record.m_timeStep, 0.25);
    EXPECT_EQ(record.m_samples, (Point2DArray{{0, 1}, {0.25, 2}}));
}

TEST(QuakeCsv, AHugeStepLoadsWhileEveryTimeIsANumber) {
    // The largest double is about 1.798e308: 1e308 and 179 × 1e306 lie below it.
    const TemporaryFolder folder;
    for (const auto& [step, samples] : {std::pair{1e308, 2}, {1e306, 180}}) {
        CQuakeSurvey record;
        ASSERT_TRUE(record.LoadCSV(folder.write("a.csv", csvOf(step, samples)))) << step;
        ASSERT_EQ(record.m_samples.size(), static_cast<std::size_t>(samples)) << step;
        // The first sample is at time 0, so 180 samples reach just 179 steps.
        EXPECT_EQ(record.m_samples.back().x, (samples - 1) * step) << step;
    }
}

TEST(QuakeCsv, AFailureIsReportedAndChangesNothing) {
    const TemporaryFolder folder;
    RecordedMessages messages;
    CQuakeSurvey record = sampleRecord();
    const std::string before = storedBytes(record);
    // The first row spoils a sample or the header: no number, a missing field, a NaN, too few
    // header fields, an empty first line. The second has steps that are not positive.
    const std::string texts[] = {
        "a,0.01,1\n0,1\n0.01,x\n", "a,0.01,1\n5\n", "a,0.01,1\n0,nan\n", "t,acc\n0,1\n", "\na,0.01,1\n0,1\n",
        "a,0,1\n0,1\n0,2\n", "a,-0.01,1\n0,1\n",
        // A time past the largest double, about 1.798e308: the third, 2 × 1e308, or the 181st, 180 × 1e306.
        "a,1e308,1\n0,1\n1,2\n2,3\n", csvOf(1e306, 181),
        // Nothing, or no header: a first line without a name, a step and a factor.
        "", "\xEF\xBB\xBF", "\r\n", "no comma\n0,1\n", "0.00, 12.5\n0.01, 30.0\n0.02, -8.0\n",
        // What three decimals would write as another step or factor.
        "a,0.0001,1\n0,1\n", "a,0.0005,1\n0,1\n", "a,0.0025,1\n", "a,0.01,1.0005\n0,1\n"};
    for (const std::string& text : texts) {
        EXPECT_FALSE(record.LoadCSV(folder.write("a.csv", text))) << text.substr(0, 40);
    }
    EXPECT_FALSE(record.LoadCSV(folder.path("missing.csv")));
    // The first text fails after a good sample, so a record that was filled line by line would
    // differ here.
    EXPECT_EQ(storedBytes(record), before);
    EXPECT_EQ(messages.shown.size(), std::size(texts) + 1);
    EXPECT_EQ(messages.lastText(), "Can't Load Data.");

    // The folder does not exist, so the file cannot be created.
    EXPECT_FALSE(record.SaveCSV(folder.path("missing/a.csv")));
    EXPECT_EQ(messages.lastText(), "Can't Save Data.");
}

TEST(QuakeCsv, ARecordThatLoadsSavesAndLoadsBackTheSame) {
    const TemporaryFolder folder;
    const RecordedMessages quiet;
    // Samples are rounded on loading, 0.0004 to 0 and −0.0016 to −0.002. Were that left to saving,
    // the record read back would differ from the one saved.
    const std::string kept[] = {"a, 0.001, 1\n0, 0.0004\n0, -0.0016\n", "b, 0.0050, 0.125\n0, 1e3\n",
                                "c, 0.3, -2.5\n0, 1\n", csvOf(1e306, 3), "d, , \n0, 2.0005\n"};
    // Three decimals would write these steps as 0.001 and 0.003.
    const std::string refused[] = {"e, 0.0005, 1\n0, 1\n0, 2\n", "f, 0.0025, 1\n0, 1\n"};
    std::vector<std::string> loaded;
    for (const auto& texts : {std::span<const std::string>(kept), std::span<const std::string>(refused)}) {
        for (const std::string& text : texts) {
            CQuakeSurvey record;
            // Skipping hides nothing: the loaded texts are compared with `kept` at the end, so a
            // kept text that fails or a refused one that loads is noticed.
            if (!record.LoadCSV(folder.write("a.csv", text))) continue;
            loaded.push_back(text);
            CQuakeSurvey reloaded;
            ASSERT_TRUE(record.SaveCSV(folder.path("b.csv")) && reloaded.LoadCSV(folder.path("b.csv")))
                << text;
            EXPECT_EQ(storedBytes(reloaded), storedBytes(record)) << text;
        }
    }
    EXPECT_THAT(loaded, testing::ElementsAreArray(kept));
}

TEST(QuakeCsv, RefusesToSaveAStepThatThreeDecimalsWouldChange) {
    const TemporaryFolder folder;
    RecordedMessages messages;
    // At three decimals 0.0001 would become 0.000, and 0.02 + 1e-9 would become 0.020, another
    // step. A step of zero or less and a factor that is not a number are refused as well.
    const struct {
        double step, factor;
    } cases[] = {{0.0001, 1}, {0.0005, 1}, {0.0025, 1},         {0.02 + 1e-9, 1},
                 {0, 1},      {-0.01, 1},  {0.02, std::nan("")}};
    for (const auto& [step, factor] : cases) {
        CQuakeSurvey record = sampleRecord();
        record.m_timeStep = step;
        record.m_factor = factor;
        EXPECT_FALSE(record.SaveCSV(folder.path("a.csv"))) << step << ' ' << factor;
        // The refusal has to come before the file is created, or an empty one would be left
        // behind.
        EXPECT_FALSE(std::filesystem::exists(folder.path("a.csv"))) << step << ' ' << factor;
    }
    EXPECT_EQ(messages.shown.size(), std::size(cases));
    EXPECT_EQ(messages.lastText(), "Can't Save Data.");

    // A factor that scales the record to a peak of 300 gal is written to three decimals, as the samples are.
    const CQuakeSurvey scaled{.m_name = "a", .m_factor = 300 / 412.7, .m_samples = {{0, 412.7}}};
    // 300 / 412.7 = 0.7269 becomes 0.727: unlike the step, a factor may be rounded on saving. The
    // step 0.020 is the default, as none is set.
    ASSERT_TRUE(scaled.SaveCSV(folder.path("a.csv")));
    EXPECT_EQ(readFile(folder.path("a.csv")), "a, 0.020, 0.727\r\n0.000, 412.700\r\n");
}

TEST(QuakeSurvey, FindsItsPeakAndItsUndefinedSamples) {
    CQuakeSurvey record = sampleRecord();
    int first = 0;
    int count = 0;
    EXPECT_TRUE(record.IsValidData(first, count));
    EXPECT_EQ(first, -1);

    // One undefined coordinate is enough. Indices 3 and 5 count, so there are two, the first at 3.
    record.m_samples.insert(record.m_samples.end(), {{0.75, kUndefined}, {1, 0}, {kUndefined, 0}});
    EXPECT_FALSE(record.IsValidData(first, count));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(count, 2);
    record.CalcSurveyMax();
    // The peak is an absolute value, here that of −3.5, and passes over undefined samples.
    EXPECT_EQ(record.m_maxAcc, 3.5);

    record.m_samples.clear();
    record.CalcSurveyMax();
    EXPECT_EQ(record.m_maxAcc, kUndefined);
}

TEST(QuakeSurveyHead, DeletingKeepsTheCurrentRecordInPlace) {
    // The index −1 deletes the current record, if there is one; others outside the list delete
    // nothing. Deleting in front of the current record moves its index down, from 2 to 1. Deleting
    // the current one hands the index to its successor or, at the end, to the new last record.
    const struct {
        int current, deleted;
        const char* left;
        int currentAfter;
    } cases[] = {{2, -1, "ab", 1}, {1, 1, "ac", 1},   {2, 0, "bc", 1},     {0, 2, "ab", 0},
                 {1, 3, "abc", 1}, {1, -2, "abc", 1}, {-1, -1, "abc", -1}, {-1, 0, "bc", -1}};
    for (const auto& [current, deleted, left, currentAfter] : cases) {
        CQuakeSurveyHead list;
        for (const char* name : {"a", "b", "c"}) list.AddData()->m_name = name;
        list.m_nCurrent = current;
        list.DeleteData(deleted);
        EXPECT_EQ(namesOf(list), left) << current << ' ' << deleted;
        EXPECT_EQ(list.m_nCurrent, currentAfter) << current << ' ' << deleted;
    }
}

TEST(QuakeSurvey, AStepStaysInPlaceWhileTheRunGoesOn) {
    CQuakeSurvey record;
    record.AddResult({});
    // A pointer to a step must outlast later additions. Storage that moves its elements as it
    // grows, such as a std::vector, would break this.
    const DatNewmark* first = record.GetResult(0);
    for (int i = 1; i < 1000; ++i) record.AddResult({0.02 * i, 0});
    EXPECT_EQ(record.GetResult(0), first);
}

TEST(QuakeStorage, StepsHaveTheirOwnOrderAndGainPowerAt410) {
    DatNewmarkArray steps;
    steps.Add(numberedStep());
    // The leading 1 is the number of steps, and the ten fields follow as doubles.
    const std::string old = bytesOf(1, 1., 2., 3., 4., 5., 6., 7., 8., 9., 10.);
    {
        const ScopedDocumentVersion version(410);
        EXPECT_EQ(storedBytes(steps), old + bytesOf(11.));
    }
    const ScopedDocumentVersion version(409);
    EXPECT_EQ(storedBytes(steps), old);
    // The step in the array has power 11, so the 0 below shows that loading replaces the old
    // content and does not keep a power that the bytes lack.
    loadFrom(old, steps);
    EXPECT_EQ(steps.GetSize(), 1);
    EXPECT_EQ(steps.GetLast()->GetPower(), 0);
}

TEST(QuakeStorage, ARecordIsLaidOutInMemberOrder) {
    CQuakeSurvey record{"E", 0.5, 2, 3, 4.0, 5.0, 6, {{7, 8}}};
    // The types of the literals matter, since an int and a double differ in width. The name has
    // its length in front, the 1 after the 6 counts the samples, and the last 0 counts the steps.
    EXPECT_EQ(storedBytes(record), "\1E" + bytesOf(0.5, 2, 3, 4., 5., 6, 1, 7., 8., 0));
}

TEST(QuakeStorage, AListSurvivesStoringAndCopying) {
    CQuakeSurveyHead list;
    *list.AddData() = sampleRecord();
    list.AddData()->AddResult(numberedStep());
    list.m_nCurrent = 0;
    // The second record holds a step, whose power is stored from 410 on, so both layouts are
    // covered.
    for (const int number : {409, 410}) {
        const ScopedDocumentVersion version(number);
        expectStableBytes(list);
        expectErrorWhenCutShort(list);
    }

    CQuakeSurveyHead copy;
    copy.Copy(&list);
    // Copying a list onto itself must not empty it first.
    copy.Copy(&copy);
    EXPECT_EQ(storedBytes(copy), storedBytes(list));

    // Index 2 is out of range for two records, and loading has to turn it into −1, no current
    // record.
    list.m_nCurrent = 2;
    loadFrom(storedBytes(list), copy);
    EXPECT_EQ(copy.GetSize(), 2);
    EXPECT_EQ(copy.m_nCurrent, -1);
}

}  // namespace
}  // namespace oru::test
