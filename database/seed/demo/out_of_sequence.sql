-- An endorsement of the demo property policy P000000608 dated before one issued after it: the
-- user took it out of sequence, so the broker checks it against the later ones.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, inception_dt, expiry_dt, endors_eff_dt, trans_type_cd, currency_cd, issue_office_cd, product_eff_dt, userid_cd, wip_status_cd, times_renewed, branch_cd, sub_branch_cd, issue_sub_office_cd, dept_cd, payment_mode_cd, submission_no, doc_insured_name, osp_mode)
VALUES ('001', 'W900000295', '1', 'CHN001', 'P000000608', 0, '000000', 2, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-07-01T00:00:00.000', 'ES', 'CNY', '001', '2020-01-01T00:00:00.000', 'DEMO', 'IP', '0', '001', 'PD', 'SH', '10', '3', 'S900000295', 'Great Ocean Shipping Co', 1);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000295', '1', 'P000000608', 0, 2, '000000', 'E', 'ES', 'PRP01', NULL);
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt)
VALUES ('W900000295', '1', 0, 0, 0, 0, 'P', 'Policy', 2500000, 6000);
INSERT INTO tsubmission (submission_no, client_no, product_cd, wip_no)
VALUES ('S900000295', '8000004', 'PRP01', 'W900000295');
-- Its producer with the whole production share.
INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, producer_cd, producer_role_cd, comm_pct, comm_type_cd, share_pct, comm_level_cd, trans_type_cd)
VALUES ('W900000295', '1', '001', 0, '000000', 0, '1', 'L', 15, 'P', 100, 'P', 'ES');
