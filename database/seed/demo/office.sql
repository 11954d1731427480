-- The demo office (reference group CHN001, issuing office 001) and its user DEMO.

INSERT INTO tlanguage (ref_group_cd, language_id, language_name) VALUES ('CHN001', 1, 'English');
INSERT INTO tlanguage (ref_group_cd, language_id, language_name) VALUES ('CHN001', 2, 'Chinese');

INSERT INTO toffprof (pol_iss_off_cd, pol_iss_off_sub_cd, repl_iss_off_cd, iss_comp_cd, currency_cd,
                      manager_cd, manager_type_cd, country_cd, language_id, pol_iss_off_name)
VALUES ('001', '01', '001', 'KC0001', 'CNY', '01', '1', 'CN', 1, 'Demo Office');

-- Blank defaults: the office profile applies, except the branch, which only the user has.
INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, user_suspend_fg, branch_cd, user_group_cd, user_nm)
VALUES ('CHN001', 'DEMO', '2099-12-31T00:00:00.000', 'N', '001', 'DEMO', 'Demo User');
-- The demo user's user group in the security details (the reinsurance component's).
INSERT INTO tsecurty (ref_group_cd, userid_cd, user_group_cd) VALUES ('CHN001', 'DEMO', 'UWGRP50');

-- The office's underwriters, whom the general information lists; Zhao Min has left, so only an
-- issued policy she underwrote shows her.
INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, user_suspend_fg, branch_cd, user_type_cd, user_nm)
VALUES ('CHN001', 'UWCHEN', '2099-12-31T00:00:00.000', 'N', '001', 'UW', 'Chen Wei');
INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, user_suspend_fg, branch_cd, user_type_cd, user_nm)
VALUES ('CHN001', 'UWLIN', '2099-12-31T00:00:00.000', 'N', '001', 'UW', 'Lin Na');
INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, user_suspend_fg, branch_cd, user_type_cd, user_nm)
VALUES ('CHN001', 'UWZHAO', '2099-12-31T00:00:00.000', 'Y', '001', 'UW', 'Zhao Min');

-- The running numbers go on after the demo's own: its clients run to 8000008, its WIPs to
-- W900000092.
INSERT INTO tnextnum (number_kind, pol_iss_off_cd, last_no) VALUES ('tclient', '', 8000008);
INSERT INTO tnextnum (number_kind, pol_iss_off_cd, last_no) VALUES ('WIP', '', 900000092);
