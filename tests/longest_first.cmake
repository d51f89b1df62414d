# CTest reads this after the test lists. A fresh build knows no test's duration yet, so the longest
# games are ranked here to start first; a name that no longer exists is ignored.
set(cost 1000)
foreach(test
    SoakTest.FiveMinutesOfPlayKeepTheObjectCountFlat
    RoadOfOneRunTest.FromLaunchThroughPlayGameOverShareAndRetryToReplay
    AutoplayRunTest.TheSameSeedPlaysTheSameRun
    WindowTest.ClickingPlayInARealWindowStartsPlay
    AutoplayRunTest.ARecordedRunReplaysWithoutTheBot)
  set_tests_properties(${test} PROPERTIES COST ${cost})
  math(EXPR cost "${cost} - 100")
endforeach()
