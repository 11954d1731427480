-- The demo user is the office's senior underwriter ("SUW"): a refer or decline of the rating
-- may be overridden at Quote, and cash before cover at a cover note.
UPDATE tuserid SET user_type_cd = 'SUW' WHERE userid_cd = 'DEMO';

-- A cover note of the property product is valid for 14 days unless the underwriter says otherwise.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COVER-VALIDITY-PERIOD', 'PRP01', 1, '14');

-- W900000065: a rated, accepted new business of the property product for a cover note.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000065', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2026-12-15T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'Y', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd, rating_result_fg)
VALUES ('001', 'W900000065', '1', 0, 0, '000000', 'NS', 'PRP01', 'Y');
INSERT INTO tpolstatw (wip_no, wip_iteration_no, trans_type_cd, pol_status_cd, status_dt, userid_cd)
VALUES ('W900000065', '1', 'NS', 'ACCEPT', '2026-12-15T10:00:00.000', 'DEMO');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000065', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, 8000, NULL),
       ('W900000065', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Tianjin warehouse', 600000, 600000, 8000, NULL),
       ('W900000065', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', NULL, NULL, 8000, NULL),
       ('W900000065', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', NULL, NULL, 8000, NULL),
       ('W900000065', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 600000, NULL, 8000, '5000');
-- Its rating marked every coverage rated.
UPDATE twrkgrid SET rated_fg = 'Y' WHERE wip_no IN ('W900000065') AND level_cd = 'C';
