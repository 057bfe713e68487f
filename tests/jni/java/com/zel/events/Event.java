package com.zel.events;

import java.util.HashMap;
import java.util.Map;
import java.util.StringJoiner;
import java.util.TreeMap;

/** Stands in for a phone's events class: it notes each call and gives fixed answers. */
public final class Event {
  private static final StringBuilder calls = new StringBuilder();
  private static String failure = "";
  private static String receiver = "";

  private Event() {}

  private static native void sendMessage(String object, String method, String text);

  /** Writes the call down as a line, or throws if a failure has been ordered. */
  public static void note(String method, Object... arguments) {
    if (!failure.isEmpty()) throw new IllegalStateException(failure);
    StringJoiner line = new StringJoiner(", ", method + "(", ")\n");
    for (Object argument : arguments) {
      line.add(String.valueOf(argument instanceof Map<?, ?> ? sorted(argument) : argument));
    }
    calls.append(line);
  }

  private static Map<Object, Object> sorted(Object map) {
    return new TreeMap<>((Map<?, ?>) map);
  }

  public static String takeCalls() {
    String taken = calls.toString();
    calls.setLength(0);
    return taken;
  }

  public static void failWith(String message) { failure = message; }

  /** Sends from a thread of its own, as an ad network would. */
  public static void sendFromThread(String method, String text) throws InterruptedException {
    Thread sender = new Thread(() -> sendMessage(receiver, method, text));
    sender.start();
    sender.join();
  }

  public static boolean addAdListener(String object, String kind) {
    note("addAdListener", object, kind);
    receiver = object;
    return true;
  }

  public static boolean removeAdListener(String object, String kind) {
    note("removeAdListener", object, kind);
    return true;
  }
  public static void newScene() { note("newScene"); }
  public static void pauseScene() { note("pauseScene"); }
  public static void resumeScene() { note("resumeScene"); }
  public static void applicationInactive() { note("applicationInactive"); }

  public static void enableCross(String object, String method) {
    note("enableCross", object, method);
  }
  public static void setBannerVisible(boolean visible) { note("setBannerVisible", visible); }
  public static int getBannerWidth() { note("getBannerWidth"); return 320; }
  public static int getBannerHeight() { note("getBannerHeight"); return 50; }

  public static boolean setInterstitialListener(String object) {
    note("setInterstitialListener", object);
    return true;
  }
  public static void removeInterstitialListener() { note("removeInterstitialListener"); }
  public static boolean isInterstitialReady() { note("isInterstitialReady"); return true; }
  public static boolean isCommercialInterstitialReady() {
    note("isCommercialInterstitialReady");
    return false;
  }
  public static void showInterstitial() { note("showInterstitial"); }
  public static boolean setInterstitialDelay(int seconds) {
    note("setInterstitialDelay", seconds);
    return true;
  }
  public static int getCurrentInterstitialDelay() {
    note("getCurrentInterstitialDelay");
    return 45;
  }
  public static int timeAfterInterstitial() { note("timeAfterInterstitial"); return -7; }
  public static void showRewardedVideo() { note("showRewardedVideo"); }
  public static boolean isRewardedVideoReady() { note("isRewardedVideoReady"); return true; }

  public static void showPolicyContent() { note("showPolicyContent"); }
  public static void showRegisterPolicyContent() { note("showRegisterPolicyContent"); }
  public static String getPrivacyUrl() { note("getPrivacyUrl"); return "privacy"; }
  public static String getEulaUrl() { note("getEulaUrl"); return null; }
  public static String getTosUrl() { note("getTosUrl"); return "terms"; }
  public static String getRegisterText() { note("getRegisterText"); return "Ярл Åse 🛡\0!"; }
  public static boolean isPolicyReady() { note("isPolicyReady"); return true; }

  public static void checkInternetAccess(String url) { note("checkInternetAccess", url); }
  public static void startInternetChecking(String url, int interval) {
    note("startInternetChecking", url, interval);
  }
  public static void stopInternetChecking() { note("stopInternetChecking"); }
  public static String getSocialNetworks() {
    note("getSocialNetworks");
    return "[\"mail\", \"runes\"]";
  }
  public static void share(String network, HashMap<String, String> parameters) {
    note("share", network, parameters);
  }
}
