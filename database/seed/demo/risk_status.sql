-- The risk status and the payment history: a new-business WIP (W900000284) the underwriting rules
-- referred, with the two messages they recorded, and the three payments taken on it so far.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000284', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-01-10T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'Y', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd, rating_result_fg)
VALUES ('001', 'W900000284', '1', 0, 0, '000000', 'NS', 'PRP01', 'Y');
INSERT INTO tpolstatw (wip_no, wip_iteration_no, trans_type_cd, pol_status_cd, status_dt, userid_cd)
VALUES ('W900000284', '1', 'NS', 'REFER', '2027-01-10T15:20:00.000', 'UWCHEN');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000284', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, 12000, NULL),
       ('W900000284', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Shanghai depot', 900000, 900000, 12000, NULL),
       ('W900000284', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', NULL, NULL, 12000, NULL),
       ('W900000284', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', NULL, NULL, 12000, NULL),
       ('W900000284', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 900000, NULL, 12000, '5000');
-- The rules of the office 132001 wrote these for it.
INSERT INTO tuwmessg (policy_iss_off_cd, wip_no, wip_iteration_no, message_seq_no, rule_cd, message_txt)
VALUES ('132001', 'W900000284', '1', 1, 'SI-LIMIT', 'Sum insured above the underwriter''s authority.'),
       ('132001', 'W900000284', '1', 2, 'OCC-CLASS', 'Warehouse occupation needs a survey before issue.');
INSERT INTO tpolpayno (wip_no, wip_iteration_no, policy_iss_off_cd, payment_seq_no, payment_dt, payment_no, payment_amt, reason_cd)
VALUES ('W900000284', '1', '001', 1, '2027-01-12T00:00:00.000', 'RC27000101', 1234.5, 'DEP'),
       ('W900000284', '1', '001', 2, '2027-01-20T00:00:00.000', 'RC27000117', 4000, 'INST'),
       ('W900000284', '1', '001', 3, NULL, 'RC27000130', 250.75, 'ADJ');
