/*
 * Builds small object trees and checks how world and local values follow from each other, how
 * children are ordered, and how a change is noticed further down the tree. Expected positions are
 * worked out by hand and compared within a small tolerance, because rotation and scale go through
 * floating-point arithmetic.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "support/scene_fixture.h"

namespace {

using engine::Vec3;

class TransformTest : public testing_support::SceneFixture {};

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(TransformTest, ChildFollowsParentRotationAndScale) {
  auto& parent = scene.CreateObject("parent");
  auto& child = scene.CreateObject("child", &parent);
  parent.transform().setPosition({100, 0, 0});
  parent.transform().setLocalRotation(90);
  parent.transform().setLocalScale({2, 2, 1});
  child.transform().setLocalPosition({10, 0, 0});
  // Scale applies first, then rotation, then the parent's position: (10, 0) doubles to (20, 0),
  // turns by 90 degrees to (0, 20), and lands at (100, 20).
  ExpectNear(child.transform().position(), {100, 20, 0});
  EXPECT_FLOAT_EQ(child.transform().rotation(), 90);
  ExpectNear(child.transform().lossyScale(), {2, 2, 1});
}

TEST_F(TransformTest, ReparentingKeepsWorldPositionOnlyWhenAsked) {
  auto& a = scene.CreateObject("a");
  auto& b = scene.CreateObject("b");
  auto& item = scene.CreateObject("item");
  a.transform().setPosition({50, 50, 0});
  item.transform().setPosition({60, 70, 0});
  item.transform().SetParent(&a.transform(), true);
  ExpectNear(item.transform().position(), {60, 70, 0});
  ExpectNear(item.transform().localPosition(), {10, 20, 0});
  // With false the local position (10, 20) is kept instead of the world one. b was never moved, so
  // the item jumps from (60, 70) to (10, 20).
  item.transform().SetParent(&b.transform(), false);
  ExpectNear(item.transform().position(), {10, 20, 0});
}

TEST_F(TransformTest, ChildOrderAndIndices) {
  auto& root = scene.CreateObject("root");
  auto& first = scene.CreateObject("first", &root);
  auto& second = scene.CreateObject("second", &root);
  EXPECT_EQ(root.transform().GetChild(0), &first.transform());
  second.transform().SetSiblingIndex(0);
  EXPECT_EQ(root.transform().GetChild(0), &second.transform());
  EXPECT_EQ(first.transform().GetSiblingIndex(), 1);
  EXPECT_EQ(root.transform().GetChild(5), nullptr);
}

TEST_F(TransformTest, ChangedSinceSeesChangesAnywhereUpTheChain) {
  auto& root = scene.CreateObject("root");
  auto& mid = scene.CreateObject("mid", &root);
  auto& leaf = scene.CreateObject("leaf", &mid);
  auto& other = scene.CreateObject("other");
  const engine::Transform& t = leaf.transform();
  auto stamp = [&] { return scene.transformChanges().now(); };
  std::uint64_t seen = stamp();
  EXPECT_FALSE(t.ChangedSince(seen));
  other.transform().setLocalPosition({5, 0, 0});  // not on the chain
  EXPECT_FALSE(t.ChangedSince(seen));
  root.transform().setLocalScale({2, 2, 2});
  EXPECT_TRUE(t.ChangedSince(seen));
  // A new stamp is needed before each change; against the old one, the root's scaling would still
  // count and hide a missed change.
  seen = stamp();
  mid.transform().setRotation(30);
  EXPECT_TRUE(t.ChangedSince(seen));
  // Changes reach down the chain but not up: turning mid marks the leaf, not the root.
  EXPECT_FALSE(root.transform().ChangedSince(seen));
  seen = stamp();
  leaf.transform().SetParent(&other.transform(), false);
  EXPECT_TRUE(t.ChangedSince(seen));
}

}  // namespace
