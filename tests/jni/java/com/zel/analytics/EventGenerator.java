package com.zel.analytics;

import static com.zel.events.Event.note;

import java.util.HashMap;

/** Stands in for a phone's analytics class: it notes each call. */
public final class EventGenerator {
  private EventGenerator() {}

  public static void generateStartSceneEvent(int sceneID, String sceneName) {
    note("generateStartSceneEvent", sceneID, sceneName);
  }
  public static void generateButtonClickEvent(String buttonName) {
    note("generateButtonClickEvent", buttonName);
  }
  public static void generateGameOverEvent(String mode) { note("generateGameOverEvent", mode); }
  public static void generateLootAppendEvent(String name, int volume) {
    note("generateLootAppendEvent", name, volume);
  }
  public static void generateLootConsumeEvent(String name, String target, int volume) {
    note("generateLootConsumeEvent", name, target, volume);
  }
  public static void generateStartLevelEvent(String name, String mode) {
    note("generateStartLevelEvent", name, mode);
  }
  public static void generateWinLevelEvent(String name, String mode) {
    note("generateWinLevelEvent", name, mode);
  }
  public static void generateLevelLoseEvent(String name, String mode) {
    note("generateLevelLoseEvent", name, mode);
  }

  public static void generateInAppShopButtonClickEvent() {
    note("generateInAppShopButtonClickEvent");
  }
  public static void generateInAppItemButtonClickEvent(String name, String inappItemID) {
    note("generateInAppItemButtonClickEvent", name, inappItemID);
  }
  public static void generateInAppPurchaseCompletedEvent(String inappItemID) {
    note("generateInAppPurchaseCompletedEvent", inappItemID);
  }
  public static void generateInAppPurchaseFailedEvent(String inappItemID) {
    note("generateInAppPurchaseFailedEvent", inappItemID);
  }
  public static void generateInAppPurchaseCanceledEvent(String inappItemID) {
    note("generateInAppPurchaseCanceledEvent", inappItemID);
  }
  public static void generateInAppPurchaseRefundedEvent(String inappItemID) {
    note("generateInAppPurchaseRefundedEvent", inappItemID);
  }
  public static void generateInAppPurchaseRestoredEvent(boolean result) {
    note("generateInAppPurchaseRestoredEvent", result);
  }

  public static void generateLogEvent(String name) { note("generateLogEvent", name); }
  public static void generateLogEvent(String name, HashMap<String, String> data) {
    note("generateLogEvent", name, data);
  }
  public static void generateLogTimedEvent(String name) { note("generateLogTimedEvent", name); }
  public static void generateLogTimedEvent(String name, HashMap<String, String> data) {
    note("generateLogTimedEvent", name, data);
  }
  public static void generateEndTimedEvent(String name) { note("generateEndTimedEvent", name); }
  public static void generateSetCustomData(HashMap<String, String> data) {
    note("generateSetCustomData", data);
  }
}
